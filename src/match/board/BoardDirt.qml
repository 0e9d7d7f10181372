import QtQuick
import Dicehaven

// The puff of dust that a tap on the board raises where nothing can move.
Particles { sprites: ["board/dust"]; colors: ["#EADBB8"]; count: 9; size: 44; endScale: 1.8; distance: 70; life: 0.5 }
