#pragma once

#include <QString>

/// Markup for `RichHtmlText`: bold, italics, underline, paragraphs, line breaks and font colours. A type of its own,
/// so that outside text cannot become markup by accident.
struct Html
{
    QString markup;

    /// Markup that shows the text exactly as it stands.
    static Html escaped(const QString &text);

    /// The markup without any tag beyond the subset, so that nothing in it can load an image or an address.
    QString sanitized() const;
    QString plainText() const;
};
