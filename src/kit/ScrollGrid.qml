import QtQuick
import Dicehaven

// Cells that wrap into rows and scroll up and down. Views made at run time go into `container`.
Flickable {
    id: list

    // What the driver calls it.
    property string name
    default property alias cells: flow.data
    readonly property Item container: flow
    property alias spacing: flow.spacing
    property alias layoutDirection: flow.layoutDirection
    // Room for the glow and the shadow of the outer cells.
    property real padding: 20

    contentHeight: flow.height + 2 * padding
    flickableDirection: Flickable.VerticalFlick
    clip: true

    Flow { id: flow; x: list.padding; y: list.padding; width: list.width - 2 * list.padding; spacing: Theme.gap }
    // The bar stands where the cells' rows end.
    Rectangle {
        parent: list
        x: flow.effectiveLayoutDirection === Qt.RightToLeft ? 0 : list.width - width
        y: list.visibleArea.yPosition * list.height
        width: 8
        height: list.visibleArea.heightRatio * list.height
        radius: 4
        color: Theme.brass
        opacity: list.moving ? 0.9 : 0.35
        visible: list.contentHeight > list.height
    }
}
