import QtQuick
import Dicehaven

// The ad facade and the objects that serve the ads. Only a developer's controls show the banner and the older Tapsell
// Plus wrappers' ads.
Item {
    View { type: "AdvertisementService" }
    View { type: "NewAdvertisementMono" }
    View { type: "MyAdmobBanner" }
    View { type: "DorrikTapsellPlusInterstitial" }
    View { type: "DorrikTapsellPlusRewarded" }
    View { type: "DorrikTapsellPlusManager" }
}
