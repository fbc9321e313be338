import QtQuick

Window {
    width: 640
    height: 960
    visible: true

    Text {
        anchors.centerIn: parent
        text: "欢迎进入游戏房间，祝各位好运连连！"
        font.family: "Noto Sans CJK SC"
        font.pixelSize: 28
    }
}
