import QtQuick
import Marivend.Kit

// The design canvas, from 640 x 960 up to 640 x 1136 or 720 x 960, scaled to fill the window.
Item {
    width: Ui.canvas.width
    height: Ui.canvas.height
    transform: Scale { xScale: Ui.scaleX; yScale: Ui.scaleY }
}
