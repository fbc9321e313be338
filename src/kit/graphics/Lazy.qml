import QtQuick

// Makes its content only while it is active. Use it in place of Loader, which in Qt 6.4 cannot make a component that
// is bound to its file.
Item {
    id: root

    default property Component source
    property bool active: true
    property Item item
    readonly property Component wanted: active ? source : null

    implicitWidth: item?.width ?? 0
    implicitHeight: item?.height ?? 0
    onWantedChanged: {
        if (item) {
            item.visible = false;
            item.destroy();
        }
        item = wanted ? wanted.createObject(root) as Item : null;
    }
}
