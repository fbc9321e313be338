/*
 * The page owns both the loader and the rows it fills. QML gets the rows through a pointer that
 * stays the same while their contents are replaced, hence the constant property.
 */
#pragma once

#include "core/web/Feedback.h"
#include "kit/controls/RowModel.h"
#include "kit/stage/MyBaseView.h"
#include "screens/menu/FeedbackRow.h"

/// The user's feedback (反馈) so far, with what support replied.
class FanKuiResponds final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    explicit FanKuiResponds(Context &context);

    RowModel *rows() { return &m_rows; }

private:
    void EFFECT_END() override;
    void onRemoved() override;
    void show(const QList<FeedbackEntry> &entries);

    Rows<FeedbackRow> m_rows;
    FeedbackList m_loader;
};
