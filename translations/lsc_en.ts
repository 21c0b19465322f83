<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CircuitRegistry</name>
    <message>
        <source>Степень многочлена g(x) должна быть не меньше 1</source>
        <translation>The degree of g(x) must be at least 1</translation>
    </message>
    <message>
        <source>Последний коэффициент многочлена g(x), должен быть установлен в 1</source>
        <translation>The leading coefficient of g(x) must be set to 1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>СХЕМА</source>
        <translation>CIRCUIT</translation>
    </message>
    <message>
        <source>div — схема деления, mul1 или mul2 — схема умножения (вариант 1 или 2).</source>
        <translation>div: the division circuit; mul1 or mul2: the multiplication circuit (variant 1 or 2).</translation>
    </message>
    <message>
        <source>МНОГОЧЛЕН</source>
        <translation>POLYNOMIAL</translation>
    </message>
    <message>
        <source>Многочлен g(x) степени от 1 до 10.</source>
        <translation>The polynomial g(x), of degree 1 to 10.</translation>
    </message>
    <message>
        <source>Многочлен a(x) степени от 0 до 10.</source>
        <translation>The polynomial a(x), of degree 0 to 10.</translation>
    </message>
    <message>
        <source>ЯЧЕЙКИ</source>
        <translation>CELLS</translation>
    </message>
    <message>
        <source>Начальное содержимое ячеек 1..k битами, ячейка 1 первой, или ones — все единицы (по умолчанию все 0).</source>
        <translation>The initial contents of cells 1..k as bits, cell 1 first, or ones for all ones (all 0 by default).</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Задание из файла .lsc вместо --circuit, --g, --a и --init; --circuit добавляют, только если в задании нет схемы.</source>
        <translation>A task from a .lsc file instead of --circuit, --g, --a and --init; --circuit is added only where the task names no circuit.</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>text (по умолчанию), csv, json; wavedrom — временная диаграмма для WaveDrom; svg или png — временная диаграмма картинкой; pdf — отчёт о всей работе схемы; task — само задание, файлом .lsc.</source>
        <translation>text (the default), csv, json; wavedrom: the timing diagram for WaveDrom; svg or png: the timing diagram as a picture; pdf: the report of the whole run; task: the task itself, as a .lsc file.</translation>
    </message>
    <message>
        <source>НОМЕР</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>Добавляет уровни, которые показывает стандартная ячейка с этим номером (1..k), при каждом нажатии: столбцами таблицы, строками диаграммы.</source>
        <translation>Adds the levels that the standard cell of this number (1..k) shows at every press: as columns of the table, as rows of the diagram.</translation>
    </message>
    <message>
        <source>ЧИСЛО</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>Вместо прогона записывает в папку --out варианты для группы (от 1 до 99): различные задания variant-01.lsc, variant-02.lsc, ..., ответы answers.pdf и рабочие листы worksheets.pdf. Схема каждого варианта выбирается случайно, если не задан --circuit.</source>
        <translation>Instead of a run, writes variants for a group (1 to 99) into the folder --out: distinct tasks variant-01.lsc, variant-02.lsc, ..., the answers answers.pdf and the worksheets worksheets.pdf. The circuit of each variant is chosen at random unless --circuit is given.</translation>
    </message>
    <message>
        <source>Начальное значение случайных чисел для --variants, от 0 до 4294967295 (по умолчанию 1): с тем же значением получаются те же варианты.</source>
        <translation>The seed of the random numbers for --variants, from 0 to 4294967295 (1 by default): the same seed gives the same variants.</translation>
    </message>
    <message>
        <source>СТЕПЕНЬ</source>
        <translation>DEGREE</translation>
    </message>
    <message>
        <source>Степень g(x) во всех вариантах, от 1 до 10 (по умолчанию у каждого варианта своя).</source>
        <translation>The degree of g(x) in every variant, from 1 to 10 (by default each variant has its own).</translation>
    </message>
    <message>
        <source>Степень a(x) во всех вариантах, от 0 до 10 (по умолчанию у каждого варианта своя).</source>
        <translation>The degree of a(x) in every variant, from 0 to 10 (by default each variant has its own).</translation>
    </message>
    <message>
        <source>ПАПКА</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Папка для вариантов; если её нет, она создаётся.</source>
        <translation>The folder for the variants; it is made if it is not there.</translation>
    </message>
    <message>
        <source>ЯЗЫК</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>ru или en: язык сообщений, справки и текстового вывода (по умолчанию — язык локали: LC_ALL, LC_MESSAGES, LANG).</source>
        <translation>ru or en: the language of the messages, the help and the text output (by default the locale&apos;s: LC_ALL, LC_MESSAGES, LANG).</translation>
    </message>
    <message>
        <source>Эта справка.</source>
        <translation>This help.</translation>
    </message>
    <message>
        <source>Версия программы.</source>
        <translation>The program&apos;s version.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>%1: значение не нужно</source>
        <translation>%1: takes no value</translation>
    </message>
    <message>
        <source>%1: не указано значение</source>
        <translation>%1: no value given</translation>
    </message>
    <message>
        <source>%1: не указано значение (перед «%2»)</source>
        <translation>%1: no value given (before “%2”)</translation>
    </message>
    <message>
        <source>%1: указан больше одного раза</source>
        <translation>%1: given more than once</translation>
    </message>
    <message>
        <source>Использование: lsc-trace --circuit div|mul1|mul2 --g МНОГОЧЛЕН --a МНОГОЧЛЕН [ПАРАМЕТРЫ]
               lsc-trace --task ФАЙЛ [ПАРАМЕТРЫ]
               lsc-trace --variants ЧИСЛО --out ПАПКА [ПАРАМЕТРЫ]
Подробнее: lsc-trace --help
</source>
        <translation>Usage: lsc-trace --circuit div|mul1|mul2 --g POLYNOMIAL --a POLYNOMIAL [OPTIONS]
       lsc-trace --task FILE [OPTIONS]
       lsc-trace --variants NUMBER --out FOLDER [OPTIONS]
More: lsc-trace --help
</translation>
    </message>
    <message>
        <source>Использование: lsc-trace --circuit СХЕМА --g МНОГОЧЛЕН --a МНОГОЧЛЕН [ПАРАМЕТРЫ]
               lsc-trace --task ФАЙЛ [ПАРАМЕТРЫ]
               lsc-trace --variants ЧИСЛО --out ПАПКА [--seed ЧИСЛО]
                         [--circuit СХЕМА] [--k СТЕПЕНЬ] [--n СТЕПЕНЬ]

Прогоняет одну линейную переключательную схему над GF(2) нажатие за нажатием
и выводит её состояние на стандартный вывод; или составляет варианты заданий
для группы с ответами и рабочими листами.
Многочлен задаётся алгебраически (&quot;x^3 + x + 1&quot; или &quot;x3 + x + 1&quot;)
или строкой битов, старший коэффициент первым (&quot;1011&quot;); длина строки
задаёт степень.

Параметры:
</source>
        <translation>Usage: lsc-trace --circuit CIRCUIT --g POLYNOMIAL --a POLYNOMIAL [OPTIONS]
       lsc-trace --task FILE [OPTIONS]
       lsc-trace --variants NUMBER --out FOLDER [--seed NUMBER]
                 [--circuit CIRCUIT] [--k DEGREE] [--n DEGREE]

Runs one linear switching circuit over GF(2) press by press and prints
its state on standard output; or makes a group&apos;s variants of a task,
with their answers and worksheets.
A polynomial is written algebraically (&quot;x^3 + x + 1&quot; or &quot;x3 + x + 1&quot;)
or as a bit string, highest coefficient first (&quot;1011&quot;); the length of
the string fixes the degree.

Options:
</translation>
    </message>
    <message>
        <source>
Коды завершения: 0 — готово; 1 — вывод или файлы вариантов не удалось
записать; 2 — неверные параметры.
</source>
        <translation>
Exit status: 0, done; 1, the output or the variants&apos; files could not be
written; 2, wrong options.
</translation>
    </message>
    <message>
        <source>--lang: ожидается ru или en, а не «%1»</source>
        <translation>--lang: expected ru or en, not “%1”</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>Схема умножения (вариант 1)</source>
        <translation>Multiplication circuit (variant 1)</translation>
    </message>
    <message>
        <source>Схема умножения (вариант 2)</source>
        <translation>Multiplication circuit (variant 2)</translation>
    </message>
    <message>
        <source>Схема деления</source>
        <translation>Division circuit</translation>
    </message>
</context>
<context>
    <name>EntryText</name>
    <message>
        <source>степень %1 больше %2</source>
        <translation>degree %1 is above %2</translation>
    </message>
    <message>
        <source>«%1» — не член многочлена вида 1, x или x^3</source>
        <translation>“%1” is not a term of the form 1, x or x^3</translation>
    </message>
    <message>
        <source>член «%1» встречается дважды</source>
        <translation>the term “%1” occurs twice</translation>
    </message>
    <message>
        <source>многочлен не задан</source>
        <translation>no polynomial given</translation>
    </message>
    <message>
        <source>в строке битов «%1» есть цифра %2, а коэффициенты — только 0 и 1</source>
        <translation>the bit string “%1” holds the digit %2, but the coefficients are only 0 and 1</translation>
    </message>
    <message>
        <source>ожидается %1 бита, по одному на ячейку, или ones, а не «%2»</source>
        <translation>expected one bit per cell, %1 in all, or ones, not “%2”</translation>
    </message>
    <message>
        <source>ожидается %1 бит, по одному на ячейку, или ones, а не «%2»</source>
        <translation>expected one bit per cell, %1 in all, or ones, not “%2”</translation>
    </message>
    <message>
        <source>ни один коэффициент не равен 1</source>
        <translation>no coefficient is 1</translation>
    </message>
    <message>
        <source>содержимое ячеек задаётся только битами 0 и 1 или словом ones, а не «%1»</source>
        <translation>the contents of the cells are given only as bits 0 and 1 or as the word ones, not “%1”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>OffscreenApplication</name>
    <message>
        <source>не удалось создать временную папку в «%1»: %2</source>
        <translation>could not make a temporary folder in “%1”: %2</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>не удалось записать вывод: %1</source>
        <translation>could not write the output: %1</translation>
    </message>
    <message>
        <source>стандартный вывод закрыт</source>
        <translation>the standard output is closed</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>write error</translation>
    </message>
</context>
<context>
    <name>TaskFile</name>
    <message>
        <source>файл больше %1 КиБ: это не задание</source>
        <translation>the file is larger than %1 KiB: it is not a task</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>такой папки нет</source>
        <translation>there is no such folder</translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>в пути слишком много символических ссылок</source>
        <translation>too many symbolic links in the path</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>не удалось прочитать файл: системная ошибка номер %1</source>
        <translation>could not read the file: system error number %1</translation>
    </message>
    <message>
        <source>это канал, а не файл</source>
        <translation>this is a pipe, not a file</translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation>this is a socket, not a file</translation>
    </message>
    <message>
        <source>это устройство, а не файл</source>
        <translation>this is a device, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>нулевой байт: это двоичный файл, а не задание</source>
        <translation>a zero byte: this is a binary file, not a task</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>файл пуст, а первая строка задания — «%1»</source>
        <translation>the file is empty, and the first line of a task is “%1”</translation>
    </message>
    <message>
        <source>это не файл задания: первая строка должна быть «%1»</source>
        <translation>this is not a task file: the first line must be “%1”</translation>
    </message>
    <message>
        <source>не указана версия формата: первая строка должна быть «%1»</source>
        <translation>the version of the format is missing: the first line must be “%1”</translation>
    </message>
    <message>
        <source>версия формата «%1» неизвестна: программа читает задания версии %2</source>
        <translation>format version “%1” is unknown: the program reads tasks of version %2</translation>
    </message>
    <message>
        <source>ожидается строка вида «ключ: значение», а не «%1»</source>
        <translation>expected a line “key: value”, not “%1”</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»: ожидаются circuit, g, a, init и title</source>
        <translation>unknown key “%1”: expected circuit, g, a, init and title</translation>
    </message>
    <message>
        <source>ключ «%1» уже задан в строке %2</source>
        <translation>the key “%1” is already given on line %2</translation>
    </message>
    <message>
        <source>circuit: ожидается %1 или %2, а не «%3»</source>
        <translation>circuit: expected %1 or %2, not “%3”</translation>
    </message>
    <message>
        <source>нет строки «g: …»: не задан многочлен g(x)</source>
        <translation>no line “g: …”: the polynomial g(x) is not given</translation>
    </message>
    <message>
        <source>нет строки «a: …»: не задан многочлен a(x)</source>
        <translation>no line “a: …”: the polynomial a(x) is not given</translation>
    </message>
    <message>
        <source>«%1», строка %2: %3</source>
        <translation>“%1”, line %2: %3</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
</context>
<context>
    <name>TaskVariants</name>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>вход</source>
        <translation>in</translation>
    </message>
    <message>
        <source>в_ячейку</source>
        <translation>to_cell</translation>
    </message>
    <message>
        <source>ОС</source>
        <translation>fb</translation>
    </message>
    <message>
        <source>сумма</source>
        <translation>sum_in</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>out</translation>
    </message>
</context>
<context>
    <name>TracePicture</name>
    <message>
        <source>%1, начальное содержимое ячеек %2</source>
        <translation>%1, initial contents of the cells %2</translation>
    </message>
    <message>
        <source>%1, начальное содержимое ячеек %2; ниже %3 — уровни стандартной ячейки %4</source>
        <translation>%1, initial contents of the cells %2; below %3, the levels of standard cell %4</translation>
    </message>
    <message>
        <source>%1; ниже %2 — уровни стандартной ячейки %3</source>
        <translation>%1; below %2, the levels of standard cell %3</translation>
    </message>
    <message>
        <source>Временная диаграмма</source>
        <translation>Timing diagram</translation>
    </message>
</context>
<context>
    <name>TraceRequest</name>
    <message>
        <source>--circuit: ожидается div, mul1 или mul2, а не «%1»</source>
        <translation>--circuit: expected div, mul1 or mul2, not “%1”</translation>
    </message>
    <message>
        <source>--circuit: не указана схема: div, mul1 или mul2</source>
        <translation>--circuit: no circuit given: div, mul1 or mul2</translation>
    </message>
    <message>
        <source>%1: не указан многочлен %2(x)</source>
        <translation>%1: the polynomial %2(x) is not given</translation>
    </message>
    <message>
        <source>%1: не сочетается с --task: многочлены и содержимое ячеек задаёт файл задания</source>
        <translation>%1: does not go with --task: the task file gives the polynomials and the contents of the cells</translation>
    </message>
    <message>
        <source>--circuit: не сочетается с --task, где схема уже указана</source>
        <translation>--circuit: does not go with a --task that already names the circuit</translation>
    </message>
    <message>
        <source>--task: в задании не указана схема; укажите её параметром --circuit: div, mul1 или mul2</source>
        <translation>--task: the task names no circuit; give it with --circuit: div, mul1 or mul2</translation>
    </message>
    <message>
        <source>%1: не сочетается с --variants: варианты составляются случайно, а записываются в папку --out</source>
        <translation>%1: does not go with --variants: the variants are drawn at random and written into the folder --out</translation>
    </message>
    <message>
        <source>--variants: ожидается число вариантов от 1 до %1, а не «%2»</source>
        <translation>--variants: expected a number of variants from 1 to %1, not “%2”</translation>
    </message>
    <message>
        <source>--seed: ожидается целое число от 0 до %1, а не «%2»</source>
        <translation>--seed: expected a whole number from 0 to %1, not “%2”</translation>
    </message>
    <message>
        <source>%1: ожидается степень %2(x) от %3 до %4, а не «%5»</source>
        <translation>%1: expected a degree of %2(x) from %3 to %4, not “%5”</translation>
    </message>
    <message>
        <source>--variants: различных заданий с такими --circuit, --k и --n всего %1, а не %2</source>
        <translation>--variants: these --circuit, --k and --n give only %1 distinct tasks, not %2</translation>
    </message>
    <message>
        <source>--out: не указана папка для вариантов</source>
        <translation>--out: no folder given for the variants</translation>
    </message>
    <message>
        <source>--out: «%1» — не папка</source>
        <translation>--out: “%1” is not a folder</translation>
    </message>
    <message>
        <source>%1: только вместе с --variants</source>
        <translation>%1: only with --variants</translation>
    </message>
    <message>
        <source>--format: ожидается text, csv, json, wavedrom, svg, png, pdf или task, а не «%1»</source>
        <translation>--format: expected text, csv, json, wavedrom, svg, png, pdf or task, not “%1”</translation>
    </message>
    <message>
        <source>--cell: ожидается номер ячейки от 1 до %1, а не «%2»</source>
        <translation>--cell: expected a cell number from 1 to %1, not “%2”</translation>
    </message>
    <message>
        <source>--cell: отчёт PDF не показывает уровни отдельной ячейки; уберите --cell или выберите другой формат</source>
        <translation>--cell: the PDF report shows no levels of a single cell; leave out --cell or choose another format</translation>
    </message>
    <message>
        <source>--cell: в задании нет уровней отдельной ячейки; уберите --cell или выберите другой формат</source>
        <translation>--cell: a task holds no levels of a single cell; leave out --cell or choose another format</translation>
    </message>
</context>
<context>
    <name>VariantFolder</name>
    <message>
        <source>не удалось записать «%1»: %2</source>
        <translation>could not write “%1”: %2</translation>
    </message>
    <message>
        <source>не удалось создать папку «%1»: %2</source>
        <translation>could not make the folder “%1”: %2</translation>
    </message>
</context>
</TS>
