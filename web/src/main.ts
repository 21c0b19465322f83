// The web edition starts here: the core, the language, the designs, the
// pictures and the fonts load side by side, then the window set shows the
// start window.
// The page marks itself ready once it is.

async function startPage(code: LanguageCode): Promise<void> {
    const [core, language, designs, pictures, build] = await Promise.all([
        loadCore(), Language.of(code), loadDesigns(),
        loadData(`pictures-${code}`) as Promise<HelpPictures>, loadData("build") as Promise<BuildInfo>, loadFonts(),
    ]);
    const page = document.getElementById("page")!;
    page.replaceChildren();
    document.documentElement.lang = language.code;
    const windows = new WindowSet({
        core, designs, language, pictures, build, page,
        switchLanguage: (chosen) => {
            Language.remember(chosen);
            startPage(chosen).catch((error: unknown) => console.error(error));
        },
    });
    await windows.start();
    // For the tests, which hold it against the program's own description.
    (window as { lscShownState?: () => ShownState | null }).lscShownState = () => {
        const shown = windows.visibleForm();
        return shown ? shownState(shown) : null;
    };
    document.body.dataset.ready = "true";
    performance.mark("lsc-ready");
}

startPage(Language.preferred()).catch((error: unknown) => {
    console.error(error);
});
