#pragma once

#include "kit/popups/PopUp.h"
#include "screens/guides/GuideScript.h"

#include <QRectF>

/// What the two kinds of guide share: a script, its card, and a life of one opening and one closing.
class Guide : public PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by its route")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(GuideCard card READ card CONSTANT)

public:
    Guide(Context &context, GuideScript script);

    void open();
    /// Harmless on a guide that has closed, as one has whose command opened the next.
    void close();

    QString name() const { return m_script.name; }
    GuideCard card() const { return m_script.card.value_or(GuideCard()); }

    Q_INVOKABLE void answer(bool yes);

protected:
    const GuideScript &script() const { return m_script; }
    virtual void startTour() {}

private:
    const GuideScript m_script;
};

/// A card on a clear layer that lets no tap through.
class BaseGuide1 final : public Guide
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Guide::Guide;
};

/// Dims the screen but for a hole over the control that the step explains. Until its card, if it has one, has been
/// answered, it dims nothing and the screen around the card stays usable.
class BaseGuide final : public Guide
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by its route")
    Q_PROPERTY(QString host READ host CONSTANT)
    Q_PROPERTY(bool showsCard READ showsCard NOTIFY stepChanged)
    Q_PROPERTY(QString art READ art NOTIFY stepChanged)
    Q_PROPERTY(ArtPlace place READ place NOTIFY stepChanged)
    Q_PROPERTY(QStringList controls READ controls NOTIFY stepChanged)
    Q_PROPERTY(QString title READ title NOTIFY stepChanged)
    Q_PROPERTY(QString text READ text NOTIFY stepChanged)
    /// "2 / 6" in a tour.
    Q_PROPERTY(QString count READ count NOTIFY stepChanged)
    /// How to go on.
    Q_PROPERTY(QString prompt READ prompt NOTIFY stepChanged)
    /// A card of the other kind of guide lies on top, and the call-out waits for it to go.
    Q_PROPERTY(bool covered MEMBER m_covered NOTIFY coveredChanged)

public:
    BaseGuide(Context &context, GuideScript script);

    QString host() const { return script().host; }
    bool showsCard() const { return m_guideIndex == 0; }
    QString art() const { return step().art; }
    ArtPlace place() const { return step().place; }
    QStringList controls() const { return step().controls; }
    QString title() const { return step().title; }
    QString text() const { return step().text; }
    QString count() const;
    QString prompt() const;
    void setCovered(bool covered) { assign(this, m_covered, covered, &BaseGuide::coveredChanged); }

    /// The hole is empty while its control does not show.
    Q_INVOKABLE void tap(QPointF position, QRectF hole);

signals:
    void stepChanged();
    void coveredChanged();

private:
    void startTour() override { advance(); }
    void advance();
    /// The first one while the card shows.
    const GuideStep &step() const { return script().steps[showsCard() ? 0 : m_guideIndex - 1]; }
    bool isLastStep() const { return m_guideIndex == script().steps.size(); }

    /// The step that shows, counted from 1.
    size_t m_guideIndex;
    bool m_covered = false;
};
