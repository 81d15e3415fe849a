.pragma library

// The grass picture of each of `count` tiles, one of the five at random.
function randomTiles(count) {
    return Array.from({ length: count }, () => {
        const variant = Math.floor(Math.random() * 5 + 1);
        return "image://webp/images/top-down/E1-Hintergrund-TV-" + variant + ".webp";
    });
}
