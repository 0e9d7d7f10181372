import QtQuick
import Dicehaven
import Dicehaven.Texts

// The bundle on offer, opened from its button in the shop: what it holds, with no price, and the lanterns of the steps
// of the row it has reached. Every way out goes through the view, which plays its closing clip.
Dialog {
    id: panel

    name: "bundle"
    title: BundleTexts.bundles
    width: 1800
    height: 1120
    hideOn: ["Close_Shop", "Start_Game"]
    hidesOnBack: false
    onWentBack: closing.send(false)

    View {
        type: "ShopBundlesView"
        property list<Item> bundles: [bundle1, bundle2, bundle3]
        property list<Item> bundle1Lamps: [lamp1.glow, lamp1.light]
        property list<Item> bundle2Lamps: [lamp2.glow, lamp2.light]
        property list<Item> bundle3Lamps: [lamp3.glow, lamp3.light]
    }
    Handler { id: closing; name: "OnBundlePanelsClicked" }

    Item {
        id: contents
        anchors.fill: panel.body

        BundleFace { id: bundle1; factsTop: lamps.height + 20 }
        BundleFace { id: bundle2; factsTop: lamps.height + 20 }
        BundleFace { id: bundle3; factsTop: lamps.height + 20 }

        Row {
            id: lamps
            x: Language.fromStart(590 + (contents.width - 590 - width) / 2, width, contents.width)
            spacing: 90
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            BundleLamp { id: lamp1; step: 1 }
            BundleLamp { id: lamp2; step: 2 }
            BundleLamp { id: lamp3; step: 3 }
        }
        Paragraph {
            x: Language.fromStart(590, width, contents.width)
            y: contents.height - height
            width: contents.width - 590
            size: Theme.captionSize
            color: Theme.muted
            words: BundleTexts.notForSale
        }
    }

    ClipPlayer {
        id: bundlesAnimator

        Clip {
            name: "Bundle_show"
            ScriptAction { script: panel.show() }
            ParallelAnimation {
                NumberAnimation { target: contents; property: "opacity"; from: 0; to: 1; duration: 320; easing.type: Easing.OutCubic }
                NumberAnimation { target: lamps; property: "y"; from: -80; to: 0; duration: 520; easing.type: Easing.OutBack }
            }
        }
        Clip {
            name: "Bundle_hide"
            ScriptAction { script: panel.hide() }
        }
    }
}
