.pragma library

// Short texts of the three operating scenarios for the description box, with the page that
// explains each of them in full. Heading and bullets are marked for translation and translated
// whenever the text is asked for, so that a switch of language reaches them too.

var StateOfTheArt = {
    heading: QT_TRANSLATE_NOOP("Descriptions", "Conventional Trains"),
    bullets: [
        QT_TRANSLATE_NOOP("Descriptions", "Conventional operation with long trains, stopping at every long-distance station"),
        QT_TRANSLATE_NOOP("Descriptions", "Train composition is not changed during the trip"),
        QT_TRANSLATE_NOOP("Descriptions", "Trains are not virtually coupled (standard mechanical coupling)")
    ],
    url: ":/gui/overview/state-of-the-art.html"
};

var SingleSlipCoaching = {
    heading: QT_TRANSLATE_NOOP("Descriptions", "Single Slip Coaching"),
    bullets: [
        QT_TRANSLATE_NOOP("Descriptions", "Shorter trains can both fall behind to stop at smaller stations on the route and accelerate again to be picked up at the front by a following train")
    ],
    url: ":/gui/overview/single-slip-coaching.html"
};

var DoubleSlipCoaching = {
    heading: QT_TRANSLATE_NOOP("Descriptions", "Double Slip Coaching"),
    bullets: [
        QT_TRANSLATE_NOOP("Descriptions", "Like Single Slip Coaching, but for maximum capacity"),
        QT_TRANSLATE_NOOP("Descriptions", "A 700\u00A0m train set divides into two sections under 400\u00A0m that stop side by side in larger stations"),
        QT_TRANSLATE_NOOP("Descriptions", "After the station, both couple virtually again into one 700\u00A0m train set")
    ],
    url: ":/gui/overview/double-slip-coaching.html"
};

function shortText(record) {
    return "<h2 style=\"text-align: center\">" + qsTranslate("Descriptions", record.heading) + "</h2>"
           + "<ul style=\"margin-left:-25px\">"
           + record.bullets.map(bullet => "<li>" + qsTranslate("Descriptions", bullet) + "</li>").join("")
           + "</ul>";
}

// The short text in the current language and the English page of scenario 0, 1 or 2; nothing for
// any other value.
function getTexts(scenario) {
    const record = [StateOfTheArt, SingleSlipCoaching, DoubleSlipCoaching][scenario];
    return record ? { short: shortText(record), url: record.url } : undefined;
}
