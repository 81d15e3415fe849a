.pragma library

// Places the minimap's labels so that none covers another, the station's name or a signal.
// Markers whose labels would crowd on the same side share one label ("2 3 4"); each label then
// takes the first free place on its side, moved along it as little as it must, then on the other
// side, then beside the markers on the line; or its own place when none is free.
//
// markers: [{ x, y, width, height, text, side }] in one item's coordinates, side "above" or "below";
// obstacles: [{ x, y, width, height }]; measure(text) gives a label's width, lineHeight its height.
// Returns one { x, y, width, height, text } per label shown.

function intersects(a, b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

function boxAt(span, width, height, side) {
    const middle = span.x + span.width / 2;
    switch (side) {
    case "below":
        return { x: middle - width / 2, y: span.y + span.height, width: width, height: height };
    case "left":
        return { x: span.x - width - 2, y: span.y + (span.height - height) / 2, width: width, height: height };
    case "right":
        return { x: span.x + span.width + 2, y: span.y + (span.height - height) / 2, width: width, height: height };
    default:
        return { x: middle - width / 2, y: span.y - height, width: width, height: height };
    }
}

function spanOf(markers) {
    const left = Math.min.apply(null, markers.map(m => m.x));
    const right = Math.max.apply(null, markers.map(m => m.x + m.width));
    const top = Math.min.apply(null, markers.map(m => m.y));
    const bottom = Math.max.apply(null, markers.map(m => m.y + m.height));
    return { x: left, y: top, width: right - left, height: bottom - top };
}

function widened(box, margin) {
    return { x: box.x - margin, y: box.y, width: box.width + 2 * margin, height: box.height };
}

// Markers in order along the line, joined where their labels on the same side would touch or
// stand closer than half a line, which reads as one number.
function groups(markers, measure, lineHeight) {
    const sorted = markers.slice().sort((a, b) => a.x - b.x);
    const result = [];
    for (const marker of sorted) {
        const own = boxAt(marker, measure(String(marker.text)), lineHeight, marker.side);
        const last = result.find(g => g.side === marker.side && intersects(widened(g.box, lineHeight / 4), widened(own, lineHeight / 4)));
        if (last) {
            last.members.push(marker);
            const text = last.members.map(m => m.text).join(" ");
            last.box = boxAt(spanOf(last.members), measure(text), lineHeight, last.side);
            last.text = text;
        } else {
            result.push({ side: marker.side, members: [marker], text: String(marker.text), box: own });
        }
    }
    return result;
}

// Places along a row (a box off the span's middle) where it may clear what is taken: the middle,
// the ends of the span, then a margin past each box in its way, nearest first and no further than
// reach.
function alongRow(box, span, taken, reach, margin) {
    const xs = [box.x, span.x - box.width, span.x + span.width];
    for (const other of taken.filter(other => other.y < box.y + box.height && box.y < other.y + other.height))
        xs.push(other.x - box.width - margin, other.x + other.width + margin);
    return xs.filter(x => Math.abs(x - box.x) <= reach)
             .sort((a, b) => Math.abs(a - box.x) - Math.abs(b - box.x))
             .map(x => ({ x: x, y: box.y, width: box.width, height: box.height }));
}

// width: labels stay between 0 and it, inside the minimap.
function place(markers, obstacles, measure, lineHeight, width) {
    const taken = obstacles.slice();
    const opposite = { above: "below", below: "above" };
    // Labels closer than this read as one word.
    const margin = lineHeight / 4;
    const free = box => box.x >= 0 && box.x + box.width <= width
                        && !taken.some(other => intersects(widened(box, margin), other));
    return groups(markers.filter(m => String(m.text) !== ""), measure, lineHeight).map(group => {
        const span = spanOf(group.members);
        const labelWidth = measure(group.text);
        const own = boxAt(span, labelWidth, lineHeight, group.side);
        const rows = [own, boxAt(span, labelWidth, lineHeight, opposite[group.side] || "above")];
        const candidates = [].concat(...rows.map(row => alongRow(row, span, taken, 3 * lineHeight, margin)),
                                     ["left", "right"].map(side => boxAt(span, labelWidth, lineHeight, side)));
        const box = candidates.find(free) || own;
        taken.push(box);
        return { x: box.x, y: box.y, width: box.width, height: box.height, text: group.text };
    });
}
