.pragma library

// The results table's texts of the derived figures.

function twoDigits(value) {
    return value < 10 ? "0" + value : String(value);
}

function toMinutesTime(seconds) {
    const whole = Math.floor(seconds);
    return twoDigits(Math.floor(whole / 60)) + ":" + twoDigits(whole % 60);
}

// The relative change of the robustness has nothing to relate to when the line starts without
// any buffer; the buffer the VCTS gains is shown instead, in the row's own mm:ss. percentText
// writes a percentage in the page's language.
function robustnessChangeText(params, percentText) {
    if (params.mctsRobustness > 0)
        return percentText(params.robustnessImprovement);
    return "+" + toMinutesTime(params.vctsRobustness - params.mctsRobustness);
}
