import QtQuick
import Marivend.Kit
import Marivend.Guides

PhoneView {
    id: root

    required property Guide view

    objectName: view.name

    InputShield { anchors.margins: -2 }
    QuestionCard { guide: root.view }
}
