// The rows of a picture that hold anything, in the picture's own pixels, for the pictures whose
// rows above or below are wholly transparent: only the band is decoded and drawn, which saves
// their memory and the renderer's time. Each band keeps at least 16 transparent rows on either
// side that is cut, so that filtering and mipmaps at its edges sample what they did before. Its top
// is a multiple of 16 rows and its height of 8, so that the reduced copies, down to an eighth, crop
// the same rows from even ones, as the decoder must. Pictures not listed are drawn whole.

// Every picture banded here is a full-size artwork picture.
const PICTURE = { width: 3840, height: 2160 };
const MARGIN = 16;
const ROW_STEP = 8;

function rows(top, bottom) {
    return { width: PICTURE.width, height: PICTURE.height, top: top, bottom: bottom };
}

export const BANDS = {
    "images/parallax/Foreground-1.webp": rows(848, 2160),
    "images/parallax/Foreground-2.webp": rows(832, 2160),
    "images/parallax/Foreground-3.webp": rows(864, 2160),
    "images/parallax/Foreground-4.webp": rows(880, 2160),
    "images/top-down/E2-Doppelschiene TV.webp": rows(944, 1344),
    "images/top-down/E2-Einzelschiene TV.webp": rows(944, 1152),
    "images/top-down/E2-Weiche 1zu2-TopView.webp": rows(944, 1344),
    "images/top-down/E2-Weiche 2zu1-TopView.webp": rows(944, 1344)
};

// From this share of their height down, every foreground picture is wholly opaque: a backdrop drawn
// behind one at the same size is hidden there.
export const FOREGROUND_OPAQUE_FROM = 1411 / PICTURE.height;

const PROVIDER = "image://webp/";

/** The band of the picture at a provider address, or the whole picture (null) if none is known. */
export function bandOf(source) {
    const address = String(source);
    return address.startsWith(PROVIDER)
        ? BANDS[decodeURIComponent(address.slice(PROVIDER.length))] || null : null;
}

/** The band of a backdrop picture down to a share of its height, for backdrops whose lower rows
 * are hidden or lie outside the window. */
export function backdropAbove(share) {
    const bottom = Math.ceil((Math.ceil(share * PICTURE.height) + MARGIN) / ROW_STEP) * ROW_STEP;
    return rows(0, Math.min(PICTURE.height, bottom));
}

/** The provider address that decodes only the band. */
export function bandSource(source, band) {
    return band ? String(source) + "?clip=0," + band.top + "," + band.width + "," + (band.bottom - band.top)
                : source;
}
