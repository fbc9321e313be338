import QtQuick
import Marivend.Kit

ViewFrame {
    required property MyBaseView view

    objectName: "View"
    page: view
    title: view.objectName
}
