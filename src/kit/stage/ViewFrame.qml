import QtQuick
import Marivend.Kit

// The root of a view's form: the top bar, and under it a body that holds the children and slides in.
Item {
    id: root

    required property MyBaseView page
    default property alias content: body.data
    property alias title: top.title
    property alias titleMargin: top.titleMargin
    property alias topBarName: top.objectName
    property bool canGoBack: true
    // Controls at the right end of the top bar.
    property alias actions: actionRow.data

    anchors.fill: parent
    onVisibleChanged: if (visible) entrance.restart()

    children: [
        Item {
            id: body

            anchors { fill: parent; margins: Theme.margin; topMargin: top.height + 12; bottomMargin: 12 }
            transform: Translate {
                NumberAnimation on x {
                    id: entrance

                    from: 48
                    to: 0
                    duration: Theme.gentle
                    easing.type: Easing.OutCubic
                }
            }
        },
        BaseTop {
            id: top

            objectName: "cpn_top"
            titleMargin: Math.max(116, actionRow.width + 2 * Theme.padding)
            back: root.canGoBack ? "返回" : ""
            onBackRequested: root.page.goBack()

            Row {
                id: actionRow

                anchors { right: parent.right; rightMargin: Theme.margin + 2 }
                y: Theme.margin + 1
                spacing: Theme.gap
            }
        }
    ]
}
