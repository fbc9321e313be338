import QtQuick
import Marivend.Kit
import Marivend.Records

ViewFrame {
    id: root

    required property BankerKaiJiangView view

    objectName: "BankerKaiJiangView"
    page: view
    title: view.title

    BankerAttendMemberGridForm { grid: root.view.bettors }
}
