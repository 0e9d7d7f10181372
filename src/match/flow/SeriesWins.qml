import QtQuick
import Dicehaven

// The wins of one side in a series of rematches, under a trophy; hidden until there are any.
Pill { width: 190; height: 96; sprite: "icons/trophies"; picture.color: Theme.brass; visible: !!words }
