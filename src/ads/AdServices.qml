import QtQuick
import Dicehaven

// The ad facade and the objects that serve the ads.
Item {
    View { type: "AdvertisementService" }
}
