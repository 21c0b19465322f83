// What the page shows, fitted to the screen it is shown on. A window
// stands at its designed place where the screen has room for it there, and
// is moved in just as far as it must where the screen has room for it
// elsewhere: a phone held upright has room for the start window, not at
// its designed place. Where the screen has no room for the window at all
// (a circuit window on a phone, any window on a phone held sideways), it
// stands at the page's top left, and the page is laid out as large as the
// window, which the browser then shows whole across the screen; the reader
// may still zoom in. A flowing page, the report, is laid out as wide as it
// is, which its own width, not the screen's, must set.

const kScreenMargin = 8;
const kDeviceWidth = "width=device-width, initial-scale=1";

interface Fitted {
    element: HTMLElement;
    // Where a window stands on a screen with room; none for a flowing page.
    designed: [number, number] | null;
}

class ScreenFit {
    private static fitted: Fitted | null = null;
    // A window grows by the task around it, a page as it is filled; the
    // page's root follows the screen, a phone turned or a browser's window
    // resized.
    private static readonly resized = new ResizeObserver(() => ScreenFit.refit());

    // A window's frame, shown; `designed` is its designed place.
    static placeWindow(frame: HTMLElement, designed: [number, number]): void {
        ScreenFit.fit({ element: frame, designed });
    }

    // A page that flows, shown.
    static fitPage(element: HTMLElement): void {
        ScreenFit.fit({ element, designed: null });
    }

    private static refit(): void {
        if (ScreenFit.fitted)
            ScreenFit.fit(ScreenFit.fitted);
    }

    private static fit(fitted: Fitted): void {
        if (ScreenFit.fitted?.element !== fitted.element) {
            ScreenFit.resized.disconnect();
            ScreenFit.resized.observe(fitted.element);
            ScreenFit.resized.observe(document.documentElement);
        }
        ScreenFit.fitted = fitted;
        const { element, designed } = fitted;
        const [across, down] = ScreenFit.visibleArea();
        let scale = 1;
        if (designed) {
            const width = element.offsetWidth + 2 * kScreenMargin;
            const height = element.offsetHeight + 2 * kScreenMargin;
            scale = Math.min(1, across / width, down / height);
            const [left, top] = designed;
            const within = (place: number, size: number, room: number) =>
                scale < 1 ? kScreenMargin : Math.max(kScreenMargin, Math.min(place, room - size + kScreenMargin));
            element.style.left = `${within(left, width, across)}px`;
            element.style.top = `${within(top, height, down)}px`;
        } else {
            scale = Math.min(1, across / element.offsetWidth);
        }
        // The scale is said with the width: a browser keeps the scale it
        // has where only the width changes.
        const rounded = Math.floor(scale * 1000) / 1000;
        const layout = scale === 1 ? kDeviceWidth : `width=${Math.ceil(across / rounded)}, initial-scale=${rounded}`;
        const viewport = document.querySelector<HTMLMetaElement>('meta[name="viewport"]');
        if (viewport && viewport.content !== layout)
            viewport.content = layout;
    }

    // What the screen shows of the page at a scale of 1, across and down,
    // whatever layout and zoom the page has now. Down is taken from the
    // page's proportions, which a phone's keyboard leaves as they are.
    private static visibleArea(): [number, number] {
        const visual = window.visualViewport;
        const across = visual ? visual.width * visual.scale : window.innerWidth;
        const root = document.documentElement;
        return [across, across * (root.clientHeight / root.clientWidth)];
    }
}
