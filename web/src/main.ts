// The web edition starts here: the core and the language load side by
// side, then the page is drawn. The page marks itself ready once it is.

async function startPage(): Promise<void> {
    const [core, language] = await Promise.all([loadCore(), Language.of(Language.preferred())]);
    const root = document.getElementById("page")!;
    new FirstPage(core, language, root);
    document.body.dataset.ready = "true";
    performance.mark("lsc-ready");
}

startPage().catch((error: unknown) => {
    console.error(error);
});
