.pragma library

// Lookups along a polyline by the fraction of its length, for lane paths and minimap paths.

function cumulativeLengths(points) {
    const lengths = [0];
    for (let i = 1; i < points.length; ++i) {
        const dx = points[i].x - points[i - 1].x;
        const dy = points[i].y - points[i - 1].y;
        lengths.push(lengths[i - 1] + Math.sqrt(dx * dx + dy * dy));
    }
    return lengths;
}

// The point at fraction p (clamped to 0..1) of the polyline's length.
function pointAtPercent(points, lengths, p) {
    if (points.length === 0)
        return { x: 0, y: 0 };
    const total = lengths[lengths.length - 1];
    const target = Math.min(Math.max(p, 0), 1) * total;
    let i = 1;
    while (i < points.length - 1 && lengths[i] < target)
        ++i;
    if (points.length === 1 || total === 0)
        return { x: points[0].x, y: points[0].y };
    const segment = lengths[i] - lengths[i - 1];
    const t = segment > 0 ? (target - lengths[i - 1]) / segment : 0;
    return {
        x: points[i - 1].x + t * (points[i].x - points[i - 1].x),
        y: points[i - 1].y + t * (points[i].y - points[i - 1].y)
    };
}
