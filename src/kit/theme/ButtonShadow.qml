pragma Singleton
import QtQuick

// The pair of shadows of a button's label. Colours are 0xRRGGBB, and 0 leaves that shadow out.
QtObject {
    function shadowFilterUp(outer: int, inner: int): var {
        return shadows(outer, inner, 1);
    }

    function shadowFilterDown(outer: int, inner: int): var {
        return shadows(outer, inner, -1);
    }

    // `direction` is 1 for shadows that fall downward.
    function shadows(outer: int, inner: int, direction: int): var {
        const colorOf = rgb => rgb === 0 ? "transparent" : "#" + rgb.toString(16).padStart(6, "0");
        return { outer: colorOf(outer), inner: colorOf(inner), direction: direction };
    }
}
