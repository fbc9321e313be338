#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The text of one input, shared by the screen that owns it and the `MyTextInputSkin` that shows it.
class InputField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    const QString &text() const { return m_text; }
    void setText(const QString &text);
    void clear() { setText({}); }
    bool isEmpty() const { return m_text.isEmpty(); }
    qsizetype length() const { return m_text.size(); }

    void focus() { emit focusRequested(); }

signals:
    void textChanged();
    void focusRequested();

private:
    QString m_text;
};
