import QtQuick
import Dicehaven

// Karim bends an arm at its elbow.
BartenderMove { property: "elbow" }
