import QtQuick
import Marivend.Kit

// The one control that takes markup: the subset of Html, which loads nothing. Escape outside text before it goes in.
MyLabel {
    property string htmlText

    text: Ui.sanitizedHtml(htmlText)
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
}
