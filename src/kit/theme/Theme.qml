pragma Singleton
import QtQuick

// Ivory on jade, framed in lacquer and gold. Lists of colours are gradients from top to bottom.
QtObject {
    // Surfaces: dark wells hold information, lacquer frames the screen, ivory and gold invite a touch.
    readonly property var felt: ["#14747A", "#06333A"]
    readonly property var well: ["#04222A", "#07323A"]
    readonly property var wellRim: ["#B3E2B252"]
    readonly property var lacquer: ["#B92A26", "#701016"]
    readonly property var plaque: ["#4A0A10", "#5E0E14"]
    readonly property var red: ["#DE4632", "#9E141C"]
    readonly property var jade: ["#1D8A82", "#0D5559"]
    readonly property var gold: ["#FBE791", "#E2B252", "#B57B2A"]
    readonly property var goldButton: ["#FFF0A8", "#F6C248", "#DE9A2C"]
    readonly property var goldInk: ["#FFFBE0", "#FBE791", "#E8B048"]
    readonly property var ivory: ["#FFFAEA", "#F1DFB4"]
    readonly property var win: ["#FFFDEB", "#FFE98F", "#F6B73A"]
    readonly property var azure: ["#3C8BE0", "#1A4A9E"]
    readonly property var navy: ["#17376E", "#0C1F4A"]
    readonly property var disabled: ["#9AA3A3", "#5F696B"]
    readonly property var input: ["#EFE9D6", "#FBF8EE", "#FBF8EE", "#FBF8EE", "#FBF8EE"]
    readonly property var markedCell: ["#E8583A", "#A8161D"]

    // Lines and shades.
    readonly property color hairline: "#E2B252"
    readonly property color ivoryLine: "#C9A45C"
    readonly property color grid: "#80166E83"
    readonly property color halo: "#FFD65A"
    readonly property color lastTicks: "#F0533A"
    readonly property color stateGlow: "#A65F10"
    readonly property color shade: "#59000000"
    // Laid over a face that is pressed in; warm, as plain darkening turns gold olive and ivory grey.
    readonly property color pressed: "#24902800"
    readonly property color strip: "#B304222A"
    readonly property color dim: "#B3010A0D"
    readonly property color busyDim: "#59010A0D"
    readonly property color dialogDim: "#66000000"
    readonly property color rowA: "#05151A"
    readonly property color rowB: "#0A2027"
    readonly property color rowTotal: "#020C10"

    // Text on dark and on lacquer.
    readonly property color text: "#FFF5DC"
    readonly property color soft: "#9CCBC4"
    readonly property color softOnLacquer: "#EBCFA6"
    readonly property color state: "#FBE791"
    readonly property color day: "#DBDEAE"
    readonly property color totalLabel: "#DE4646"
    readonly property color gain: "#C14343"
    readonly property color loss: "#5F9045"
    readonly property color warning: "#FFB4A0"
    readonly property color refusedTip: "#FF0000"
    readonly property color cancelledTip: "#00FF00"
    readonly property color skyText: "#DCF0F7"
    readonly property color icon: "#D9A866"
    readonly property color online: "#45B85E"

    // Text on ivory and on gold.
    readonly property color ink: "#4A2410"
    readonly property color softInk: "#8A6A3C"
    readonly property color goldCaption: "#5A1A0C"
    readonly property color chipFigure: "#8A1218"
    readonly property color prompt: "#404040"
    readonly property color error: "#C81F24"
    readonly property color success: "#18874A"
    readonly property color faceRed: "#C81F24"
    readonly property color faceGreen: "#18874A"
    readonly property color faceBlue: "#1C55B0"

    readonly property string sans: "Noto Sans CJK SC"
    readonly property string serif: "Noto Serif CJK SC"
    readonly property int titleSize: 36
    readonly property int labelSize: 30
    readonly property int buttonSize: 28
    readonly property int bodySize: 26
    readonly property int captionSize: 22
    readonly property int smallestSize: 16

    readonly property int dialogRadius: 22
    readonly property int radius: 14
    readonly property int smallRadius: 11
    readonly property int margin: 8
    readonly property int gap: 8
    readonly property int padding: 16
    readonly property int topBarHeight: 84
    readonly property int rowHeight: 88
    readonly property int inputHeight: 70

    // For animations that only decorate.
    readonly property int quick: 120
    readonly property int gentle: 220

    // The colour of an amount by its sign: gains are red and losses green, as the custom is.
    function amountColor(sign: real, plain: color): color {
        return sign > 0 ? gain : sign < 0 ? loss : plain;
    }
}
