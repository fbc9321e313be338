import QtQuick
import Marivend.Kit

Art {
    objectName: "img_logo"
    x: Math.round((parent.width - width) / 2)
    // Where it stands from the splash until the login form needs the room.
    y: 135
    width: 600
    height: 350
    name: "login/logo"
    Accessible.role: Accessible.Graphic
    Accessible.name: "鱼虾蟹"
}
