// What the page shows, fitted to a screen too narrow for it. On a phone or
// a small tablet a window at its designed place would stand partly off the
// screen; there it stands at the page's top left, and the page is laid out
// as wide as the window, which the browser then shows across the screen's
// width. The reader may still zoom in. A flowing page, the report, is laid
// out as wide as it is. A screen with room keeps the designed places and
// the device's width.

const kScreenMargin = 8;
const kDeviceWidth = "width=device-width, initial-scale=1";

interface Fitted {
    element: HTMLElement;
    // Where a window stands on a screen with room; none for a flowing page.
    designed: [number, number] | null;
}

class ScreenFit {
    private static fitted: Fitted | null = null;
    // A window grows by the task around it, a page as it is filled.
    private static readonly resized = new ResizeObserver(() => ScreenFit.refit());

    static {
        // A phone turned, or a window of a desktop browser resized.
        window.addEventListener("resize", () => ScreenFit.refit());
    }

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
        }
        ScreenFit.fitted = fitted;
        const { element, designed } = fitted;
        const [left, top] = designed ?? [0, 0];
        const width = designed ? element.offsetWidth : ScreenFit.contentWidth(element);
        const narrow = ScreenFit.screenWidth() < left + width + kScreenMargin;
        if (designed) {
            element.style.left = `${narrow ? kScreenMargin : left}px`;
            element.style.top = `${narrow ? kScreenMargin : top}px`;
        }
        const page = document.getElementById("page");
        if (page)
            page.style.minWidth = narrow ? "0" : "";
        // The scale said too: a browser keeps the scale it has when only the
        // width changes.
        const across = designed ? width + 2 * kScreenMargin : width;
        const layout = !narrow ? kDeviceWidth
            : `width=${across}, initial-scale=${Math.floor((ScreenFit.screenWidth() / across) * 1000) / 1000}`;
        const viewport = document.querySelector<HTMLMetaElement>('meta[name="viewport"]');
        if (viewport && viewport.content !== layout)
            viewport.content = layout;
    }

    // A page's width as its content sets it, with its padding on the right
    // as on the left; not its box's, which follows the layout set here.
    private static contentWidth(element: HTMLElement): number {
        const right = Array.from(element.children, (child) =>
            (child as HTMLElement).offsetLeft + (child as HTMLElement).offsetWidth);
        return Math.max(0, ...right) + parseFloat(getComputedStyle(element).paddingRight);
    }

    // The screen's width across as it is held now, in the page's pixels.
    // The page's own width would follow the layout set here.
    private static screenWidth(): number {
        const { width, height } = window.screen;
        const orientation = window.screen.orientation?.type;
        if (!orientation)
            return width;
        return orientation.startsWith("landscape") ? Math.max(width, height) : Math.min(width, height);
    }
}
