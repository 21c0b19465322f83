// What the build writes beside the page, the translations among it, comes
// as scripts that hand their value to lscData(): a page opened from a
// folder may load scripts of its folder but not fetch its files.

const arrivedData = new Map<string, unknown>();

function lscData(name: string, value: unknown): void {
    arrivedData.set(name, value);
}

function loadData(name: string): Promise<unknown> {
    if (arrivedData.has(name))
        return Promise.resolve(arrivedData.get(name));
    return new Promise((resolve, reject) => {
        const script = document.createElement("script");
        script.src = `data/${name}.js`;
        script.onload = () => {
            if (arrivedData.has(name))
                resolve(arrivedData.get(name));
            else
                reject(new Error(`${script.src} gave no data "${name}"`));
        };
        script.onerror = () => reject(new Error(`${script.src} did not load`));
        document.head.append(script);
    });
}
