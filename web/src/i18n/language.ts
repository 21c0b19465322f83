// The page speaks Russian, in which the program is written, or English
// from translations/lsc_en.ts, which the build writes as a data script.
// The choice is remembered in the browser; the browser's own language
// decides until there is one, as the locale does for the program.

type LanguageCode = "ru" | "en";

// Translations by context, then by source.
type Translation = Record<string, Record<string, string>>;

const kLanguageKey = "lsc.language";

class Language {
    private constructor(
        readonly code: LanguageCode,
        private readonly translation: Translation,
    ) {}

    static async of(code: LanguageCode): Promise<Language> {
        const translation = code === "ru" ? {} : ((await loadData(`translation-${code}`)) as Translation);
        return new Language(code, translation);
    }

    static preferred(): LanguageCode {
        const remembered = Language.remembered();
        if (remembered)
            return remembered;
        return navigator.language.toLowerCase().startsWith("ru") ? "ru" : "en";
    }

    static remember(code: LanguageCode): void {
        try {
            localStorage.setItem(kLanguageKey, code);
        } catch {
            // A browser that keeps nothing for the page asks again next time.
        }
    }

    private static remembered(): LanguageCode | null {
        let code: string | null = null;
        try {
            code = localStorage.getItem(kLanguageKey);
        } catch {
            return null;
        }
        return code === "ru" || code === "en" ? code : null;
    }

    other(): LanguageCode {
        return this.code === "ru" ? "en" : "ru";
    }

    // Under its disambiguation where the same source says different
    // things in one context.
    tr(context: string, source: string, disambiguation?: string): string {
        const key = disambiguation ? `${source}\u0004${disambiguation}` : source;
        return this.translation[context]?.[key] ?? source;
    }

    // A text of a design table; empty for none.
    design(text: DesignText | null | undefined): string {
        return text ? this.tr(text.context, text.source, text.disambiguation) : "";
    }

    // A text whose context the page does not know, such as a menu's
    // caption as a window built it: the designed one first, then any that
    // translates it.
    anyContext(source: string): string {
        const designed = this.translation["Design"]?.[source];
        if (designed !== undefined)
            return designed;
        for (const texts of Object.values(this.translation)) {
            const translated = texts[source];
            if (translated !== undefined)
                return translated;
        }
        return source;
    }

    // A text of the program's with its values in place of %1, %2, ...
    format(context: string, source: string, ...values: (string | number)[]): string {
        return this.text({ context, source, values: values.map(String), inner: [] });
    }

    // In one pass, so that a value holding "%1" stays as it is.
    text(message: CoreMessage): string {
        const source = this.tr(message.context, message.source);
        return source.replace(/%([1-9])/g, (placeholder, digit: string) => {
            const index = Number(digit) - 1;
            if (index < message.values.length)
                return message.values[index];
            const inner = message.inner[index - message.values.length];
            return inner ? this.text(inner) : placeholder;
        });
    }
}
