<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AnswerLine</name>
    <message>
        <source>Ответ: %1(x)</source>
        <translation>Answer: %1(x)</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Ответ: b(x) =</source>
        <translation>Answer: b(x) =</translation>
    </message>
    <message>
        <source>Запишите результат, например x^3 + x + 1, 1011 или 0, и нажмите Enter</source>
        <translation>Write the result, e.g. x^3 + x + 1, 1011 or 0, and press Enter</translation>
    </message>
    <message>
        <source>Ответ: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <source>Результат схемы: %1</source>
        <translation>Result of the circuit: %1</translation>
    </message>
    <message>
        <source>Ответ (повтор): %1</source>
        <translation>Answer (retake): %1</translation>
    </message>
</context>
<context>
    <name>CircuitDrawing</name>
    <message>
        <source>Множитель g%1: %2</source>
        <translation>Multiplier g%1: %2</translation>
    </message>
</context>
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
    <message>
        <source>Коэффициент g0 многочлена g(x) должен быть установлен в 1</source>
        <translation>The coefficient g0 of g(x) must be set to 1</translation>
    </message>
</context>
<context>
    <name>CircuitView</name>
    <message>
        <source>%1: %2, верно</source>
        <translation>%1: %2, right</translation>
    </message>
    <message>
        <source>%1: %2, неверно, прогноз %3</source>
        <translation>%1: %2, wrong, predicted %3</translation>
    </message>
    <message>
        <source>Ячейка %1: прогноз %2</source>
        <translation>Cell %1: predicted %2</translation>
    </message>
    <message>
        <source>Ячейка %1</source>
        <translation>Cell %1</translation>
    </message>
    <message>
        <source>Выход: прогноз %1</source>
        <translation>Output: predicted %1</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Выход: %1</source>
        <translation>Output: %1</translation>
    </message>
    <message>
        <source>Ячейка %1: %2</source>
        <translation>Cell %1: %2</translation>
    </message>
</context>
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Диаграмма</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Режимы</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>Единичные начальные условия</source>
        <translation>All-ones initial conditions</translation>
    </message>
    <message>
        <source>Ненулевые начальные условия</source>
        <translation>Nonzero initial conditions</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Шаг назад</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>До конца</source>
        <translation>Run to the end</translation>
    </message>
    <message>
        <source>Другая схема…</source>
        <translation>Another circuit…</translation>
    </message>
    <message>
        <source>Проверь себя</source>
        <translation>Test yourself</translation>
    </message>
    <message>
        <source>Прогноз: щелчок по ячейке или по выходу, клавиши 1…9, 0 и O; схема ячейки: Ctrl+щелчок</source>
        <translation>Predict: click a cell or the output, or press 1…9, 0 and O; the cell’s diagram: Ctrl+click</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Сохранить задание…</source>
        <translation>Save task…</translation>
    </message>
    <message>
        <source>Начальные условия не могут быть изменены в процессе работы программы.</source>
        <translation>The initial conditions cannot be changed while the program is running.</translation>
    </message>
    <message>
        <source>Проверки и ответы «Проверь себя» не сохранены в отчёте и пропадут.</source>
        <translation>The checks and answers of “Test yourself” are not saved in a report and will be lost.</translation>
    </message>
    <message>
        <source>Сохранить отчёт…</source>
        <translation>Save the report…</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don’t save</translation>
    </message>
    <message>
        <source>Остаться</source>
        <translation>Stay</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>ClassTable</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Студент, отчёт</source>
        <translation>Student, report</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Шаги верно</source>
        <translation>Steps right</translation>
    </message>
    <message>
        <source>Повторы</source>
        <translation>Retakes</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Отметки</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>«Проверь себя» включено только после последнего шага: шаги не проверены</source>
        <translation>“Test yourself” was turned on only after the last step: no step was checked</translation>
    </message>
    <message>
        <source>отчёт сделан без «Проверь себя»: шаги не проверены</source>
        <translation>the report was made without “Test yourself”: no step was checked</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Оценки группы «%1»</source>
        <translation>Grades of the group “%1”</translation>
    </message>
    <message>
        <source>Вариантов в группе: %1, отчётов: %2. Составлено: %3.</source>
        <translation>Variants in the group: %1, reports: %2. Made: %3.</translation>
    </message>
    <message>
        <source>Шаги верно — шаги, прогноз которых верен с первой проверки, из всех шагов работы схемы; повторы — проверки шагов, проверенных раньше; ответ — первый записанный. Оценки вычислены заново по заданию и прогнозам из записи работы в каждом отчёте.</source>
        <translation>Steps right — the steps whose prediction was right at its first check, out of all the steps of the run; retakes — checks of steps checked before; answer — the first one written. The grades are worked out afresh from the task and the predictions of the record each report carries.</translation>
    </message>
    <message>
        <source>Таблица оценок</source>
        <translation>Class table</translation>
    </message>
</context>
<context>
    <name>CoefficientColumn</name>
    <message>
        <source>Коэффициенты %1(x), сверху вниз от старшего</source>
        <translation>Coefficients of %1(x), from the highest down</translation>
    </message>
    <message>
        <source>Коэффициент %1%2: %3, %4</source>
        <translation>Coefficient %1%2: %3, %4</translation>
    </message>
    <message>
        <source>Коэффициент %1%2: %3</source>
        <translation>Coefficient %1%2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>СХЕМА</source>
        <translation>CIRCUIT</translation>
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
        <source>Начальное значение случайных чисел для --variants, от 0 до 4294967295 (по умолчанию 1): с тем же значением получаются те же варианты.</source>
        <translation>The seed of the random numbers for --variants, from 0 to 4294967295 (1 by default): the same seed gives the same variants.</translation>
    </message>
    <message>
        <source>ПАПКА</source>
        <translation>FOLDER</translation>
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
    <message>
        <source>Список студентов в CSV (имя и группа; запятые или точки с запятой, как сохраняет таблица): по варианту на студента, с его именем в заголовке. --variants тогда можно не указывать, а указанное должно равняться числу студентов.</source>
        <translation>A list of the students in CSV (name and group; commas or semicolons, as a spreadsheet saves it): a variant for each student, titled with the name. --variants may then be left out, and where given must equal the number of students.</translation>
    </message>
    <message>
        <source>СТЕПЕНИ</source>
        <translation>DEGREES</translation>
    </message>
    <message>
        <source>Степень g(x) в вариантах, от 1 до 10, или их диапазон, например 3-5 (по умолчанию 1-10).</source>
        <translation>The degree of g(x) in the variants, from 1 to 10, or a range of them, e.g. 3-5 (1-10 by default).</translation>
    </message>
    <message>
        <source>Степень a(x) в вариантах, от 0 до 10, или их диапазон, например 4-8 (по умолчанию 0-10).</source>
        <translation>The degree of a(x) in the variants, from 0 to 10, or a range of them, e.g. 4-8 (0-10 by default).</translation>
    </message>
    <message>
        <source>Папка для вариантов: новая, пустая или с прежней группой, которую новая заменяет целиком; папку с другими файлами программа не трогает.</source>
        <translation>The folder for the variants: a new one, an empty one, or one of an earlier group, which the new one replaces whole; a folder with other files in it is left alone.</translation>
    </message>
    <message>
        <source>Использование: lsc-trace --circuit СХЕМА --g МНОГОЧЛЕН --a МНОГОЧЛЕН [ПАРАМЕТРЫ]
               lsc-trace --task ФАЙЛ [ПАРАМЕТРЫ]
               lsc-trace --variants ЧИСЛО --out ПАПКА [--seed ЧИСЛО]
                         [--circuit СХЕМА] [--k СТЕПЕНИ] [--n СТЕПЕНИ]
               lsc-trace --roster ФАЙЛ --out ПАПКА [те же ПАРАМЕТРЫ]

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
                 [--circuit CIRCUIT] [--k DEGREES] [--n DEGREES]
       lsc-trace --roster FILE --out FOLDER [the same OPTIONS]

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
        <source>%1 — «%2»</source>
        <translation>%1 — “%2”</translation>
    </message>
    <message>
        <source>Схема: %1.</source>
        <translation>The circuit: %1.</translation>
    </message>
    <message>
        <source>Использование: lsc-trace --circuit %1 --g МНОГОЧЛЕН --a МНОГОЧЛЕН [ПАРАМЕТРЫ]
               lsc-trace --task ФАЙЛ [ПАРАМЕТРЫ]
               lsc-trace --variants ЧИСЛО --out ПАПКА [ПАРАМЕТРЫ]
               lsc-trace --roster ФАЙЛ --out ПАПКА [ПАРАМЕТРЫ]
Подробнее: lsc-trace --help
</source>
        <translation>Usage: lsc-trace --circuit %1 --g POLYNOMIAL --a POLYNOMIAL [OPTIONS]
       lsc-trace --task FILE [OPTIONS]
       lsc-trace --variants NUMBER --out FOLDER [OPTIONS]
       lsc-trace --roster FILE --out FOLDER [OPTIONS]
More: lsc-trace --help
</translation>
    </message>
    <message>
        <source>Вместо прогона записывает в папку --out варианты для группы (от 1 до 99): различные задания variant-01.lsc, variant-02.lsc, ..., ответы answers.pdf, рабочие листы worksheets.pdf и опись группы lsc-group.txt. Работа во всех вариантах почти одна: число клеток рабочего листа (шаги × (ячейки + выход)) различается не больше чем вдвое, ни одно частное не равно 0 или 1, а группа из трёх и больше вариантов без --circuit получает все три схемы — если диапазоны --k и --n это допускают.</source>
        <translation>Instead of a run, writes variants for a group (1 to 99) into the folder --out: distinct tasks variant-01.lsc, variant-02.lsc, ..., the answers answers.pdf, the worksheets worksheets.pdf and the group&apos;s manifest lsc-group.txt. Every variant asks for about the same work: the boxes of its worksheet (steps × (cells + output)) differ by at most a factor of 2, no quotient is 0 or 1, and a group of three or more variants without --circuit gets all three circuits, wherever the ranges --k and --n allow it.</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Принять</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Ненулевые начальные условия</source>
        <translation>Nonzero initial conditions</translation>
    </message>
    <message>
        <source>Показать принципиальную схему</source>
        <translation>Show circuit diagram</translation>
    </message>
    <message>
        <source>Показать принципиальную  схему</source>
        <translation>Show circuit diagram</translation>
    </message>
    <message>
        <source>Внешний вид стандартной ячейки</source>
        <translation>Standard cell view</translation>
    </message>
    <message>
        <source>подан на вход</source>
        <translation>fed to the input</translation>
    </message>
    <message>
        <source>только что с выхода</source>
        <translation>just output</translation>
    </message>
    <message>
        <source>ещё не получен</source>
        <translation>not obtained yet</translation>
    </message>
    <message>
        <source>Паказать принципиальную схему</source>
        <translation>Show circuit diagram</translation>
    </message>
    <message>
        <source>Временная диаграмма</source>
        <translation>Timing diagram</translation>
    </message>
    <message>
        <source>Старший коэффициент</source>
        <translation>Leading coefficient</translation>
    </message>
    <message>
        <source>Остаток:</source>
        <translation>Remainder:</translation>
    </message>
    <message>
        <source>Coстояние выходов(схема деления)</source>
        <translation>Output states: division circuit</translation>
    </message>
    <message>
        <source>Состояние выходов (схема умножения 1)</source>
        <translation>Output states: multiplication circuit (variant 1)</translation>
    </message>
    <message>
        <source>Внешний вид стандартной ясейки</source>
        <translation>Standard cell view</translation>
    </message>
    <message>
        <source>Коэффициент g0</source>
        <translation>Coefficient g0</translation>
    </message>
    <message>
        <source>Внешний вид стандатрной ячейки </source>
        <translation>Standard cell view </translation>
    </message>
    <message>
        <source>Состояние выходов (схема умножения 2)</source>
        <translation>Output states: multiplication circuit (variant 2)</translation>
    </message>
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
    <message>
        <source>Линейные переключательные схемы </source>
        <translation>Linear Switching Circuits </translation>
    </message>
    <message>
        <source>умножения и деления.</source>
        <translation>for multiplication and division.</translation>
    </message>
    <message>
        <source>Убрать справку</source>
        <translation>Close help</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Рисунок 3</source>
        <translation>Figure 3</translation>
    </message>
    <message>
        <source>Схема умножения</source>
        <translation>Multiplication circuit</translation>
    </message>
    <message>
        <source>Рисунок3</source>
        <translation>Figure 3</translation>
    </message>
    <message>
        <source>Выбор операции </source>
        <translation>Choose an operation </translation>
    </message>
    <message>
        <source>Утверждение выбранной операции</source>
        <translation>Confirm the chosen operation</translation>
    </message>
    <message>
        <source>Вернуться</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Показать предыдущую панель</source>
        <translation>Show the previous panel</translation>
    </message>
    <message>
        <source>Степень многочлена</source>
        <translation>Polynomial degree</translation>
    </message>
    <message>
        <source>Многочлен целиком: x^3 + x + 1, x3 + x + 1 или 1011; Enter — принять</source>
        <translation>The whole polynomial: x^3 + x + 1, x3 + x + 1 or 1011; Enter accepts it</translation>
    </message>
    <message>
        <source>Задание степени и коэффициентов многочлена g(x)</source>
        <translation>Degree and coefficients of the polynomial g(x)</translation>
    </message>
    <message>
        <source>Уменьшение степени на единицу</source>
        <translation>Decrease the degree by one</translation>
    </message>
    <message>
        <source>Увеличение степени на единицу</source>
        <translation>Increase the degree by one</translation>
    </message>
    <message>
        <source>Утверждение данных значений коэффициентов многочлена</source>
        <translation>Confirm these coefficients of the polynomial</translation>
    </message>
    <message>
        <source>Вернуться на предыдущую панель</source>
        <translation>Go back to the previous panel</translation>
    </message>
    <message>
        <source>Не определён ни один коэффициент многочлена g(x)</source>
        <translation>No coefficient of the polynomial g(x) has been set</translation>
    </message>
    <message>
        <source>Задание степени и коэффициентов многочлена a(x)</source>
        <translation>Degree and coefficients of the polynomial a(x)</translation>
    </message>
    <message>
        <source>Уменьшение степени многочлена</source>
        <translation>Decrease the degree of the polynomial</translation>
    </message>
    <message>
        <source>Увеличение степени многочлена</source>
        <translation>Increase the degree of the polynomial</translation>
    </message>
    <message>
        <source>Утверждение заданных значений многочлена a(x)</source>
        <translation>Confirm the values set for the polynomial a(x)</translation>
    </message>
    <message>
        <source>Не определён ни один коэффициент многочлена a(x)</source>
        <translation>No coefficient of the polynomial a(x) has been set</translation>
    </message>
    <message>
        <source>&amp;Фамилия, имя:</source>
        <translation>&amp;Full name:</translation>
    </message>
    <message>
        <source>&amp;Группа:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Фамилия, имя</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Открыть задание…</source>
        <translation>Open task…</translation>
    </message>
    <message>
        <source>Получаемый многочлен:</source>
        <comment>the quotient</comment>
        <translation>Quotient:</translation>
    </message>
    <message>
        <source>Получаемый многочлен:</source>
        <comment>the product</comment>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Кодер циклического кода</source>
        <translation>Cyclic code encoder</translation>
    </message>
    <message>
        <source>Кодовое слово:</source>
        <translation>Codeword:</translation>
    </message>
    <message>
        <source>Проверочные биты:</source>
        <translation>Check bits:</translation>
    </message>
    <message>
        <source>Состояние выходов (кодер циклического кода)</source>
        <translation>Output states: cyclic code encoder</translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>вход</source>
        <translation>in</translation>
    </message>
    <message>
        <source>управление</source>
        <translation>control</translation>
    </message>
    <message>
        <source>Ключ открыт, переключатель в положении 1</source>
        <translation>Gate open, switch in position 1</translation>
    </message>
    <message>
        <source>Ключ закрыт, переключатель в положении 2</source>
        <translation>Gate closed, switch in position 2</translation>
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
    <name>ExerciseMarks</name>
    <message>
        <source>Верно: %1 из %2</source>
        <translation>Right: %1 of %2</translation>
    </message>
    <message>
        <source>%1 (повторов: %2)</source>
        <translation>%1 (retakes: %2)</translation>
    </message>
</context>
<context>
    <name>GradeCommandLine</name>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>%1: не указано значение</source>
        <translation>%1: the value is missing</translation>
    </message>
    <message>
        <source>%1: указан больше одного раза</source>
        <translation>%1: given more than once</translation>
    </message>
    <message>
        <source>не указана папка группы: --group ПАПКА</source>
        <translation>no group folder given: --group FOLDER</translation>
    </message>
    <message>
        <source>не указано, куда записать таблицу: --csv ФАЙЛ или --pdf ФАЙЛ</source>
        <translation>no file given for the table: --csv FILE or --pdf FILE</translation>
    </message>
    <message>
        <source>не указан ни один отчёт</source>
        <translation>no report given</translation>
    </message>
    <message>
        <source>Использование: lsc-grade --group ПАПКА [--csv ФАЙЛ] [--pdf ФАЙЛ] ОТЧЁТ...
Подробнее: lsc-grade --help
</source>
        <translation>Usage: lsc-grade --group FOLDER [--csv FILE] [--pdf FILE] REPORT...
More: lsc-grade --help
</translation>
    </message>
    <message>
        <source>Использование: lsc-grade --group ПАПКА [--csv ФАЙЛ] [--pdf ФАЙЛ] [--lang ЯЗЫК]
                         [--] ОТЧЁТ...

Оценивает отчёты группы по записям работы схемы, вложенным в них, и
составляет таблицу оценок: CSV для электронной таблицы или системы курсов
и PDF для печати. Отчёт — файл PDF, сохранённый программой, или запись
работы (.lsc-run) сама по себе. Оценка вычисляется заново по заданию и
прогнозам: шаги, верные с первой проверки, из шагов работы схемы, повторы
и первый ответ; оценка, записанная в отчёте, не берётся на веру.

Параметры:
  --group ПАПКА
      Папка вариантов группы, которую записал lsc-trace --variants.
  --csv ФАЙЛ
      Таблица оценок в CSV: UTF-8, через запятую.
  --pdf ФАЙЛ
      Та же таблица для печати, на листах A4.
  --lang ЯЗЫК
      ru или en: язык сообщений и таблицы (по умолчанию — язык локали:
      LC_ALL, LC_MESSAGES, LANG).
  -h, --help
      Эта справка.
  -v, --version
      Версия программы.

Отметки в столбце flags: not-in-group — задание не из вариантов группы;
other-variant — по списку группы у студента другой вариант;
contradicts-run — запись противоречит работе схемы; same-predictions — те
же прогнозы, что у другого студента; unreadable — отчёт не прочитан;
not-in-roster — студента нет в списке группы; no-report — отчёта нет.

Коды завершения: 0 — таблица записана; 1 — файл таблицы не удалось
записать; 2 — неверные параметры или папка группы не прочитана.
</source>
        <translation>Usage: lsc-grade --group FOLDER [--csv FILE] [--pdf FILE] [--lang LANGUAGE]
                         [--] REPORT...

Grades a group&apos;s reports from the records of their runs attached to them,
and writes a class table: CSV for a spreadsheet or a course system, and PDF
for print. A report is a PDF file that the program saved, or a run record
(.lsc-run) alone. Each grade is worked out afresh from the task and the
predictions: the steps right at their first check out of the steps of the
run, the retakes, and the first answer; the score written in the report is
not taken on trust.

Options:
  --group FOLDER
      The group&apos;s folder of variants, as lsc-trace --variants wrote it.
  --csv FILE
      The class table as CSV: UTF-8, with commas.
  --pdf FILE
      The same table for print, on A4 pages.
  --lang LANGUAGE
      ru or en: the language of the messages and of the table (by default
      the locale&apos;s: LC_ALL, LC_MESSAGES, LANG).
  -h, --help
      This help.
  -v, --version
      The version of the program.

Flags in the column flags: not-in-group — the task is none of the group&apos;s
variants; other-variant — the group&apos;s roster gives the student another
variant; contradicts-run — the record contradicts the run of the circuit;
same-predictions — the same predictions as another student&apos;s;
unreadable — the report was not read; not-in-roster — the student is not
on the group&apos;s roster; no-report — no report.

Exit status: 0 — the table was written; 1 — a file of the table could not
be written; 2 — wrong options, or the group&apos;s folder could not be read.
</translation>
    </message>
</context>
<context>
    <name>GradeMain</name>
    <message>
        <source>не удалось записать вывод</source>
        <translation>could not write the output</translation>
    </message>
    <message>
        <source>не удалось записать «%1»: %2</source>
        <translation>could not write “%1”: %2</translation>
    </message>
    <message>
        <source>--lang: ожидается ru или en, а не «%1»</source>
        <translation>--lang: expected ru or en, not “%1”</translation>
    </message>
    <message>
        <source>--group: %1</source>
        <translation>--group: %1</translation>
    </message>
    <message>
        <source>«%1»: отчёт не прочитан: %2</source>
        <translation>“%1”: report not read: %2</translation>
    </message>
</context>
<context>
    <name>Grading</name>
    <message>
        <source>и ещё расхождений: %1</source>
        <translation>and %1 more contradictions</translation>
    </message>
    <message>
        <source>в отчёте задание %1, g(x) = %2, a(x) = %3</source>
        <translation>the report&apos;s task is %1, g(x) = %2, a(x) = %3</translation>
    </message>
    <message>
        <source>в отчёте задание «%1»: %2, g(x) = %3, a(x) = %4</source>
        <translation>the report&apos;s task is “%1”: %2, g(x) = %3, a(x) = %4</translation>
    </message>
    <message>
        <source>как в %1</source>
        <translation>as in %1</translation>
    </message>
    <message>
        <source>задание не из вариантов группы</source>
        <translation>the task is none of the group&apos;s variants</translation>
    </message>
    <message>
        <source>не свой вариант</source>
        <translation>another student&apos;s variant</translation>
    </message>
    <message>
        <source>запись противоречит работе схемы</source>
        <translation>the record contradicts the run of the circuit</translation>
    </message>
    <message>
        <source>те же прогнозы, что у другого студента</source>
        <translation>the same predictions as another student&apos;s</translation>
    </message>
    <message>
        <source>отчёт не прочитан</source>
        <translation>report not read</translation>
    </message>
    <message>
        <source>студента нет в списке группы</source>
        <translation>the student is not on the group&apos;s roster</translation>
    </message>
    <message>
        <source>отчёта нет</source>
        <translation>no report</translation>
    </message>
    <message>
        <source>нажатий «Шаг» %1, а во всей работе схемы их %2</source>
        <translation>%1 presses of “Step”, and the whole run of the circuit has %2</translation>
    </message>
    <message>
        <source>проверен шаг %1, а в работе схемы шагов %2</source>
        <translation>step %1 checked, and the run of the circuit has %2 steps</translation>
    </message>
    <message>
        <source>проверен шаг %1, а к нажатию %2 он ещё не сделан</source>
        <translation>step %1 checked, and by press %2 it has not been made</translation>
    </message>
    <message>
        <source>шаг %1: схема даёт ячейки %2 и выход %3, а в записи — %4 и %5</source>
        <translation>step %1: the circuit gives the cells %2 and the output %3, and the record %4 and %5</translation>
    </message>
    <message>
        <source>шаг %1 проверен снова, а повтором не отмечен</source>
        <translation>step %1 checked again, and not marked as a retake</translation>
    </message>
    <message>
        <source>шаг %1 отмечен повтором, а проверен впервые</source>
        <translation>step %1 marked as a retake, and checked for the first time</translation>
    </message>
    <message>
        <source>ответ дан, а работа схемы не закончена</source>
        <translation>an answer given, and the run of the circuit has not finished</translation>
    </message>
    <message>
        <source>ответ %1 отмечен не так, как его проверяет результат схемы</source>
        <translation>answer %1 is marked otherwise than the result of the circuit checks it</translation>
    </message>
    <message>
        <source>в записи «Верно: %1 из %2 (повторов: %3)», а по прогнозам — «Верно: %4 из %5 (повторов: %6)»</source>
        <translation>the record says “Right: %1 of %2 (retakes: %3)”, and the predictions give “Right: %4 of %5 (retakes: %6)”</translation>
    </message>
    <message>
        <source>по списку группы — вариант %1</source>
        <translation>variant %1 by the group&apos;s roster</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>как в %2 и ещё в %1</source>
        <translation>as in %2 and in %1 more</translation>
    </message>
</context>
<context>
    <name>GroupFolder</name>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>--out: «%1» — не папка</source>
        <translation>--out: “%1” is not a folder</translation>
    </message>
    <message>
        <source>--out: в папке «%1» опись группы не читается, и папка не тронута: %2</source>
        <translation>--out: the group manifest in the folder “%1” cannot be read, and the folder is left alone: %2</translation>
    </message>
    <message>
        <source>--out: не удалось прочитать папку «%1»: %2</source>
        <translation>--out: could not read the folder “%1”: %2</translation>
    </message>
    <message>
        <source>--out: в папке «%1» есть файлы не из группы вариантов: %2; папка не тронута. Укажите новую или пустую папку, или папку прежней группы</source>
        <translation>--out: the folder “%1” holds files that are not of a group of variants: %2; the folder is left alone. Give a new or empty folder, or the folder of an earlier group</translation>
    </message>
    <message>
        <source>не удалось создать папку «%1»: %2</source>
        <translation>could not make the folder “%1”: %2</translation>
    </message>
    <message>
        <source>не удалось записать «%1»: %2</source>
        <translation>could not write “%1”: %2</translation>
    </message>
    <message>
        <source>не удалось удалить «%1» прежней группы: %2</source>
        <translation>could not remove “%1” of the earlier group: %2</translation>
    </message>
    <message>
        <source>папки «%1» нет</source>
        <translation>there is no folder “%1”</translation>
    </message>
    <message>
        <source>«%1» — не папка</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>в папке «%1» нет вариантов группы (variant-*.lsc)</source>
        <translation>the folder “%1” holds no variants of a group (variant-*.lsc)</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>GroupManifest</name>
    <message>
        <source>файл больше %1 КиБ: это не опись группы</source>
        <translation>the file is larger than %1 KiB: it is not a group manifest</translation>
    </message>
    <message>
        <source>нулевой байт: это двоичный файл, а не опись группы</source>
        <translation>a zero byte: this is a binary file, not a group manifest</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>файл пуст, а первая строка описи группы — «%1»</source>
        <translation>the file is empty, and the first line of a group manifest is “%1”</translation>
    </message>
    <message>
        <source>это не опись группы: первая строка должна быть «%1»</source>
        <translation>this is not a group manifest: the first line must be “%1”</translation>
    </message>
    <message>
        <source>версия формата «%1» неизвестна: программа читает описи групп версии %2</source>
        <translation>format version “%1” is unknown: the program reads group manifests of version %2</translation>
    </message>
    <message>
        <source>ожидается строка вида «ключ: значение», а не «%1»</source>
        <translation>expected a line “key: value”, not “%1”</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»: ожидаются program, draw, seed, options, variant, student, group и file</source>
        <translation>unknown key “%1”: expected program, draw, seed, options, variant, student, group and file</translation>
    </message>
    <message>
        <source>draw: ожидается целое число от 1 до %1, а не «%2»</source>
        <translation>draw: expected a whole number from 1 to %1, not “%2”</translation>
    </message>
    <message>
        <source>seed: ожидается целое число от 0 до %1, а не «%2»</source>
        <translation>seed: expected a whole number from 0 to %1, not “%2”</translation>
    </message>
    <message>
        <source>файл «%1» уже назван в строке %2</source>
        <translation>the file “%1” is already named on line %2</translation>
    </message>
    <message>
        <source>%1: ожидается номер варианта цифрами, а не «%2»</source>
        <translation>%1: expected the number of a variant in digits, not “%2”</translation>
    </message>
    <message>
        <source>%1: файл «%2» уже отдан варианту %3</source>
        <translation>%1: the file “%2” already belongs to variant %3</translation>
    </message>
    <message>
        <source>ключ «%1» уже задан в строке %2</source>
        <translation>the key “%1” is already given on line %2</translation>
    </message>
    <message>
        <source>%1: ожидается имя файла в папке группы, без пути, а не «%2»</source>
        <translation>%1: expected the name of a file in the group&apos;s folder, without a path, not “%2”</translation>
    </message>
    <message>
        <source>нет строки «%1: …»</source>
        <translation>no line “%1: …”</translation>
    </message>
    <message>
        <source>нет ни одной строки «variant NN: …»</source>
        <translation>not one line “variant NN: …”</translation>
    </message>
    <message>
        <source>нет строки «variant %1: …» с файлом варианта</source>
        <translation>no line “variant %1: …” with the variant&apos;s file</translation>
    </message>
    <message>
        <source>файл варианта «%1» не назван в строках «file: …»</source>
        <translation>the variant&apos;s file “%1” is not named in the lines “file: …”</translation>
    </message>
</context>
<context>
    <name>InitialContentsDialog</name>
    <message>
        <source>Ячейка %1: %2</source>
        <translation>Cell %1: %2</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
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
    <name>PdfAttachment</name>
    <message>
        <source>не удалось прочитать PDF: системная ошибка номер %1</source>
        <translation>could not read the PDF: system error number %1</translation>
    </message>
    <message>
        <source>PDF не прочитан за %1 с: файл повреждён</source>
        <translation>the PDF was not read in %1 s: the file is damaged</translation>
    </message>
    <message>
        <source>запись работы в PDF больше %1 КиБ</source>
        <translation>the run record in the PDF is larger than %1 KiB</translation>
    </message>
    <message>
        <source>PDF повреждён: чтение прервано сигналом %1</source>
        <translation>the PDF is damaged: reading it was ended by signal %1</translation>
    </message>
    <message>
        <source>PDF повреждён или это не PDF</source>
        <translation>the PDF is damaged, or this is no PDF</translation>
    </message>
    <message>
        <source>PDF защищён паролем</source>
        <translation>the PDF is protected by a password</translation>
    </message>
    <message>
        <source>в PDF нет записи работы «%1»: это не отчёт программы или отчёт старой версии</source>
        <translation>the PDF carries no run record “%1”: this is no report of the program, or a report of an older version</translation>
    </message>
    <message>
        <source>PDF не прочитан</source>
        <translation>the PDF was not read</translation>
    </message>
</context>
<context>
    <name>PolynomialEntryWindow</name>
    <message>
        <source>Уменьшить степень</source>
        <translation>Decrease degree</translation>
    </message>
    <message>
        <source>Увеличить степень</source>
        <translation>Increase degree</translation>
    </message>
    <message>
        <source>Коэффициент %1%2</source>
        <translation>Coefficient %1%2</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Открыть задание…</source>
        <translation>Open task…</translation>
    </message>
    <message>
        <source>Степень %1(x): %2</source>
        <translation>Degree of %1(x): %2</translation>
    </message>
    <message>
        <source>Коэффициент %1%2: %3</source>
        <translation>Coefficient %1%2: %3</translation>
    </message>
</context>
<context>
    <name>PolynomialField</name>
    <message>
        <source>x^3 + x + 1 или 1011</source>
        <translation>x^3 + x + 1 or 1011</translation>
    </message>
    <message>
        <source>Многочлен %1(x)</source>
        <translation>Polynomial %1(x)</translation>
    </message>
</context>
<context>
    <name>PredictionTable</name>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Прогноз</source>
        <translation>Prediction</translation>
    </message>
    <message>
        <source>Верно</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Повтор</source>
        <translation>Retake</translation>
    </message>
    <message>
        <source>повтор</source>
        <translation>retake</translation>
    </message>
</context>
<context>
    <name>PressTable</name>
    <message>
        <source>Нажатие</source>
        <translation>Press</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Фаза</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Ячейки</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Шаг %1 из %2, фаза %3</source>
        <translation>Step %1 of %2, phase %3</translation>
    </message>
    <message>
        <source>Шаг %1 из %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>PulseDiagram</name>
    <message>
        <source>Вход</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>ReportActions</name>
    <message>
        <source>Не удалось сохранить отчёт в файл «%1»: %2.</source>
        <translation>Could not save the report to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удалось напечатать отчёт: принтер «%1» не принял его.</source>
        <translation>Could not print the report: the printer “%1” did not accept it.</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Линейные переключательные схемы</source>
        <translation>Linear Switching Circuits</translation>
    </message>
    <message>
        <source>Отчёт о работе схемы, %1</source>
        <translation>Report on a run of the circuit, %1</translation>
    </message>
    <message>
        <source>Студент: %1</source>
        <translation>Student: %1</translation>
    </message>
    <message>
        <source>Группа: %1</source>
        <translation>Group: %1</translation>
    </message>
    <message>
        <source>Нажатий «Шаг»: %1, работа схемы закончена</source>
        <translation>Presses of “Step”: %1; the circuit has finished its run</translation>
    </message>
    <message>
        <source>Нажатий «Шаг»: %1, работа схемы ещё не закончена, результата пока нет</source>
        <translation>Presses of “Step”: %1; the circuit has not finished its run, so there is no result yet</translation>
    </message>
    <message>
        <source>Схема после нажатия %1</source>
        <translation>The circuit after press %1</translation>
    </message>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Задание: %1</source>
        <translation>Task: %1</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>Ответ: %1 = %2 — верно</source>
        <translation>Answer: %1 = %2 — right</translation>
    </message>
    <message>
        <source>Ответ: %1 = %2 — неверно, %1 = %3</source>
        <translation>Answer: %1 = %2 — wrong, %1 = %3</translation>
    </message>
    <message>
        <source>Таблица нажатий «Шаг»</source>
        <translation>Presses of “Step”</translation>
    </message>
    <message>
        <source>Проверь себя</source>
        <translation>Test yourself</translation>
    </message>
    <message>
        <source>Временная диаграмма</source>
        <translation>Timing diagram</translation>
    </message>
    <message>
        <source>Начальное содержимое ячеек 1–%1: %2</source>
        <translation>Initial contents of cells 1–%1: %2</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Проверка по правилам арифметики GF(2), вычисленная независимо от схемы:</source>
        <translation>Check by the rules of GF(2) arithmetic, computed independently of the circuit:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Равенство %1 = %2 выполняется.&lt;/b&gt;</source>
        <translation>&lt;b&gt;The equality %1 = %2 holds.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Равенство %1 = %2 НЕ выполняется.&lt;/b&gt;</source>
        <translation>&lt;b&gt;The equality %1 = %2 does NOT hold.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ответ (повтор): %1 = %2 — верно</source>
        <translation>Answer (retake): %1 = %2 — right</translation>
    </message>
    <message>
        <source>Ответ (повтор): %1 = %2 — неверно, %1 = %3</source>
        <translation>Answer (retake): %1 = %2 — wrong, %1 = %3</translation>
    </message>
    <message>
        <source>Запись работы</source>
        <translation>Run record</translation>
    </message>
    <message>
        <source>Версия программы: %1. Сохранено: %2.</source>
        <translation>Version of the program: %1. Saved: %2.</translation>
    </message>
    <message>
        <source>Проверок прогнозов: %1, из них повторов: %2.</source>
        <translation>Predictions checked: %1, of them retakes: %2.</translation>
    </message>
    <message>
        <source>Начальное содержимое ячейки 1: %1</source>
        <translation>Initial contents of cell 1: %1</translation>
    </message>
</context>
<context>
    <name>ReportPrompts</name>
    <message>
        <source>Сохранить отчёт в PDF</source>
        <translation>Save the report as PDF</translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Печать отчёта</source>
        <translation>Print the report</translation>
    </message>
</context>
<context>
    <name>ReportReader</name>
    <message>
        <source>файл больше %1 МиБ: это не отчёт</source>
        <translation>the file is larger than %1 MiB: it is not a report</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>это не отчёт программы и не запись работы</source>
        <translation>this is neither a report of the program nor a run record</translation>
    </message>
    <message>
        <source>запись работы, строка %1: %2</source>
        <translation>run record, line %1: %2</translation>
    </message>
    <message>
        <source>запись работы: %1</source>
        <translation>run record: %1</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>Отчёт — %1</source>
        <translation>Report — %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>ResultCheckText</name>
    <message>
        <source>Оно входит в схему как коэффициенты a(x) выше a&lt;sub&gt;%1&lt;/sub&gt;. Схема выдаёт n + k + 1 = %2 младших членов произведения.</source>
        <translation>It enters the circuit as the coefficients of a(x) above a&lt;sub&gt;%1&lt;/sub&gt;. The circuit gives the n + k + 1 = %2 lowest terms of the product.</translation>
    </message>
    <message>
        <source>Оно входит в схему как коэффициенты a(x) выше a&lt;sub&gt;%1&lt;/sub&gt;.</source>
        <translation>It enters the circuit as the coefficients of a(x) above a&lt;sub&gt;%1&lt;/sub&gt;.</translation>
    </message>
    <message>
        <source>Умноженное на %1, оно прибавляется к произведению a(x)·g(x).</source>
        <translation>Multiplied by %1, it is added to the product a(x)·g(x).</translation>
    </message>
    <message>
        <source>c(x) = %1 — начальное содержимое ячеек: ячейка i задаёт коэффициент при x&lt;sup&gt;i−1&lt;/sup&gt;. %2</source>
        <translation>c(x) = %1 is the initial contents of the cells: cell i gives the coefficient of x&lt;sup&gt;i−1&lt;/sup&gt;. %2</translation>
    </message>
    <message>
        <source>Умноженное на %1, оно прибавляется к %2·a(x), которое делит регистр.</source>
        <translation>Multiplied by %1, it is added to %2·a(x), which the register divides.</translation>
    </message>
    <message>
        <source>Проверочные биты: r(x) = %1 mod g(x) = %2.</source>
        <translation>The check bits: r(x) = %1 mod g(x) = %2.</translation>
    </message>
    <message>
        <source>g(x) делит %1: остаток от деления равен 0.</source>
        <translation>g(x) divides %1: the remainder of the division is 0.</translation>
    </message>
    <message>
        <source>g(x) не делит %1: остаток от деления равен %2.</source>
        <translation>g(x) does not divide %1: the remainder of the division is %2.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Выход: %1</source>
        <translation>Output: %1</translation>
    </message>
    <message>
        <source>Вход: %1</source>
        <translation>Input: %1</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>файл больше %1 КиБ: это не список студентов</source>
        <translation>the file is larger than %1 KiB: it is not a list of students</translation>
    </message>
    <message>
        <source>кавычка открыта, но не закрыта в этой строке</source>
        <translation>a quote is opened but not closed on this line</translation>
    </message>
    <message>
        <source>после закрывающей кавычки ожидается «%1» или конец строки</source>
        <translation>after the closing quote, expected “%1” or the end of the line</translation>
    </message>
    <message>
        <source>нулевой байт: это двоичный файл, а не список студентов</source>
        <translation>a zero byte: this is a binary file, not a list of students</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8: сохраните таблицу как CSV в UTF-8</source>
        <translation>the text is not in UTF-8: save the spreadsheet as CSV in UTF-8</translation>
    </message>
    <message>
        <source>лишний столбец «%1»: ожидаются только имя студента и группа</source>
        <translation>an extra column “%1”: only the student&apos;s name and group are expected</translation>
    </message>
    <message>
        <source>нет имени студента: первый столбец пуст</source>
        <translation>no student&apos;s name: the first column is empty</translation>
    </message>
    <message>
        <source>«%1» уже есть в строке %2</source>
        <translation>“%1” is already on line %2</translation>
    </message>
    <message>
        <source>студентов больше %1: столько вариантов программа не составляет</source>
        <translation>more than %1 students: the program makes no more variants than that</translation>
    </message>
    <message>
        <source>в списке нет ни одного студента</source>
        <translation>the list holds no student</translation>
    </message>
    <message>
        <source>«%1» — тот же студент, что «%2» в строке %3: имена различаются только регистром букв или «ё» и «е»</source>
        <translation>“%1” is the same student as “%2” on line %3: the names differ only in the case of letters or in “ё” and “е”</translation>
    </message>
</context>
<context>
    <name>RunRecord</name>
    <message>
        <source>больше %1 КиБ: это не запись работы</source>
        <translation>larger than %1 KiB: this is not a run record</translation>
    </message>
    <message>
        <source>нулевой байт: это двоичный файл, а не запись работы</source>
        <translation>a zero byte: this is a binary file, not a run record</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>это не запись работы: первая строка должна быть «%1»</source>
        <translation>this is not a run record: the first line must be “%1”</translation>
    </message>
    <message>
        <source>ожидается строка вида «ключ: значение», а не «%1»</source>
        <translation>expected a line “key: value”, not “%1”</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»</source>
        <translation>unknown key “%1”</translation>
    </message>
    <message>
        <source>управляющий символ в значении ключа «%1»</source>
        <translation>a control character in the value of the key “%1”</translation>
    </message>
    <message>
        <source>ключ «%1» уже задан в строке %2</source>
        <translation>the key “%1” is already given on line %2</translation>
    </message>
    <message>
        <source>больше %1 проверок: это не запись работы</source>
        <translation>more than %1 checks: this is not a run record</translation>
    </message>
    <message>
        <source>больше %1 ответов: это не запись работы</source>
        <translation>more than %1 answers: this is not a run record</translation>
    </message>
    <message>
        <source>нет строки «%1: …»</source>
        <translation>no line “%1: …”</translation>
    </message>
    <message>
        <source>%1: длиннее %2 знаков</source>
        <translation>%1: longer than %2 letters</translation>
    </message>
    <message>
        <source>program: не указана версия программы</source>
        <translation>program: the version of the program is missing</translation>
    </message>
    <message>
        <source>saved: ожидается время вида 2026-11-02T10:15:30+03:00, а не «%1»</source>
        <translation>saved: expected a time like 2026-11-02T10:15:30+03:00, not “%1”</translation>
    </message>
    <message>
        <source>presses: ожидается число от 0 до %1, а не «%2»</source>
        <translation>presses: expected a number from 0 to %1, not “%2”</translation>
    </message>
    <message>
        <source>score: ожидаются три числа — верных шагов, проверенных шагов и повторов, а не «%1»</source>
        <translation>score: expected three numbers — of steps right, steps checked and retakes, not “%1”</translation>
    </message>
    <message>
        <source>не указана схема: нет строки «circuit: …»</source>
        <translation>no circuit given: no line “circuit: …”</translation>
    </message>
    <message>
        <source>check: ожидается %1 бит содержимого ячеек, а не «%2»</source>
        <translation>check: expected %1 bits of the contents of the cells, not “%2”</translation>
    </message>
    <message>
        <source>check: ожидается бит выхода 0 или 1, а не «%1»</source>
        <translation>check: expected an output bit 0 or 1, not “%1”</translation>
    </message>
    <message>
        <source>check: ожидаются шаг, прогноз ячеек и выхода, ячейки и выход после шага и, у повтора, retake, а не «%1»</source>
        <translation>check: expected the step, the predicted cells and output, the cells and output after the step and, for a retake, retake, not “%1”</translation>
    </message>
    <message>
        <source>check: ожидается шаг от 1 до %1, а не «%2»</source>
        <translation>check: expected a step from 1 to %1, not “%2”</translation>
    </message>
    <message>
        <source>answer: ожидается «b(x); r(x); right|wrong right|wrong», а не «%1»</source>
        <translation>answer: expected “b(x); r(x); right|wrong right|wrong”, not “%1”</translation>
    </message>
    <message>
        <source>answer: ожидается «b(x); right|wrong», а не «%1»</source>
        <translation>answer: expected “b(x); right|wrong”, not “%1”</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Выбранный язык не запомнен до следующего запуска: не удалось записать настройки в файл «%1»: %2.</source>
        <translation>The language chosen is not remembered for the next start: could not write the settings to the file “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>StandardCellView</name>
    <message>
        <source>Такт C1</source>
        <translation>Clock C1</translation>
    </message>
    <message>
        <source>Такт C2</source>
        <translation>Clock C2</translation>
    </message>
    <message>
        <source>Вход a(x)</source>
        <translation>Input a(x)</translation>
    </message>
    <message>
        <source>Вход ячейки</source>
        <translation>Cell input</translation>
    </message>
    <message>
        <source>Обратная связь</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Коэффициент ячейки</source>
        <translation>Cell coefficient</translation>
    </message>
    <message>
        <source>Второй коэффициент</source>
        <translation>Second coefficient</translation>
    </message>
    <message>
        <source>Сумма на входе</source>
        <translation>Sum at the input</translation>
    </message>
    <message>
        <source>Выход сумматора</source>
        <translation>Adder output</translation>
    </message>
    <message>
        <source>Триггер %1</source>
        <translation>Flip-flop %1</translation>
    </message>
    <message>
        <source>Выход схемы</source>
        <translation>Circuit output</translation>
    </message>
    <message>
        <source>Обратная связь до ключа</source>
        <translation>Feedback before the gate</translation>
    </message>
    <message>
        <source>Управление ключом</source>
        <translation>Gate control</translation>
    </message>
    <message>
        <source>Выход переключателя</source>
        <translation>Switch output</translation>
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
    <name>StudentDialog</name>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>SummaryTable</name>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Коэффициенты, старший первым</source>
        <translation>Coefficients, highest first</translation>
    </message>
</context>
<context>
    <name>TabbedHelpWindow</name>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Рисунки 1-2</source>
        <translation>Figures 1-2</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>Extras</translation>
    </message>
</context>
<context>
    <name>TaskFile</name>
    <message>
        <source>файл больше %1 КиБ: это не задание</source>
        <translation>the file is larger than %1 KiB: it is not a task</translation>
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
    <name>TaskFrame</name>
    <message>
        <source>Предскажите ячейки и выход после шага (щелчок меняет бит) и нажмите «Шаг»</source>
        <translation>Predict the cells and the output after the step (a click flips a bit) and press “Step”</translation>
    </message>
    <message>
        <source>Нажмите «Шаг»: фаза 2 закончит шаг</source>
        <translation>Press “Step”: phase 2 ends the step</translation>
    </message>
    <message>
        <source>Отчёт сохранён в файл «%1»</source>
        <translation>Report saved to the file “%1”</translation>
    </message>
    <message>
        <source>%1 · отчёт сохранён в файл «%2»</source>
        <translation>%1 · report saved to the file “%2”</translation>
    </message>
</context>
<context>
    <name>TaskPrompts</name>
    <message>
        <source>Задания (*.lsc)</source>
        <translation>Tasks (*.lsc)</translation>
    </message>
    <message>
        <source>Открыть задание</source>
        <translation>Open task</translation>
    </message>
    <message>
        <source>Сохранить задание</source>
        <translation>Save task</translation>
    </message>
</context>
<context>
    <name>TaskVariants</name>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Вариант %1 — %2</source>
        <translation>Variant %1 — %2</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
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
    <message>
        <source>сумма%1</source>
        <translation>sum%1</translation>
    </message>
    <message>
        <source>сумматор%1</source>
        <translation>adder%1</translation>
    </message>
    <message>
        <source>обр_связь</source>
        <translation>feedback</translation>
    </message>
    <message>
        <source>ОС_до_ключа</source>
        <translation>fb_ungated</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>gate</translation>
    </message>
    <message>
        <source>переключатель</source>
        <translation>switch</translation>
    </message>
</context>
<context>
    <name>TraceFormat</name>
    <message>
        <source>нажатие</source>
        <translation>press</translation>
    </message>
    <message>
        <source>фаза</source>
        <translation>phase</translation>
    </message>
    <message>
        <source>шаг</source>
        <translation>step</translation>
    </message>
    <message>
        <source>на_входе</source>
        <translation>input</translation>
    </message>
    <message>
        <source>ячейка%1</source>
        <translation>cell%1</translation>
    </message>
    <message>
        <source>на_выходе</source>
        <translation>output</translation>
    </message>
    <message>
        <source>схема %1, g(x) = %2 (k = %3), a(x) = %4 (n = %5), начальное содержимое ячеек %6</source>
        <translation>circuit %1, g(x) = %2 (k = %3), a(x) = %4 (n = %5), initial cells %6</translation>
    </message>
    <message>
        <source>показатели:</source>
        <translation>exponents:</translation>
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
        <source>--variants: ожидается число вариантов от 1 до %1, а не «%2»</source>
        <translation>--variants: expected a number of variants from 1 to %1, not “%2”</translation>
    </message>
    <message>
        <source>--seed: ожидается целое число от 0 до %1, а не «%2»</source>
        <translation>--seed: expected a whole number from 0 to %1, not “%2”</translation>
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
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>--circuit: ожидается %1, а не «%2»</source>
        <translation>--circuit: expected %1, not “%2”</translation>
    </message>
    <message>
        <source>--circuit: не указана схема: %1</source>
        <translation>--circuit: no circuit given: %1</translation>
    </message>
    <message>
        <source>--task: в задании не указана схема; укажите её параметром --circuit: %1</source>
        <translation>--task: the task names no circuit; give it with --circuit: %1</translation>
    </message>
    <message>
        <source>%1: не сочетается с --variants и --roster: варианты составляются случайно, а записываются в папку --out</source>
        <translation>%1: does not go with --variants and --roster: the variants are drawn at random and written into the folder --out</translation>
    </message>
    <message>
        <source>--variants: в списке «%1» студентов %2, а вариантов указано %3; укажите столько же или не указывайте --variants</source>
        <translation>--variants: the list “%1” has %2 students, but %3 variants are asked for; ask for as many, or leave --variants out</translation>
    </message>
    <message>
        <source>%1: ожидается степень %2(x) от %3 до %4 или их диапазон, например 3-5, а не «%5»</source>
        <translation>%1: expected a degree of %2(x) from %3 to %4 or a range of them, e.g. 3-5, not “%5”</translation>
    </message>
    <message>
        <source>%1: только вместе с --variants или --roster</source>
        <translation>%1: only with --variants or --roster</translation>
    </message>
</context>
<context>
    <name>VariantDocuments</name>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Ответы к вариантам</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>Студент: %1 Группа: %2</source>
        <translation>Student: %1 Group: %2</translation>
    </message>
    <message>
        <source>Схема до первого нажатия «Шаг»</source>
        <translation>The circuit before the first press of “Step”</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Рабочие листы вариантов</source>
        <translation>Worksheets of the variants</translation>
    </message>
    <message>
        <source>Вариантов: %1. Начальное значение (--seed): %2. Параметры: %3.</source>
        <translation>Variants: %1. Seed (--seed): %2. Options: %3.</translation>
    </message>
    <message>
        <source>Программа версии %1, правило составления вариантов %2.</source>
        <translation>Program version %1, variants drawn by rule %2.</translation>
    </message>
    <message>
        <source>Сводка</source>
        <translation>Summary</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>ошибка записи</source>
        <translation>write error</translation>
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
        <source>в этой папке нельзя создать файл</source>
        <translation>no file can be created in this folder</translation>
    </message>
    <message>
        <source>это символическая ссылка, а не файл</source>
        <translation>this is a symbolic link, not a file</translation>
    </message>
</context>
<context>
    <name>WindowSet</name>
    <message>
        <source>Задание — %1</source>
        <translation>Task — %1</translation>
    </message>
    <message>
        <source>Не удалось сохранить задание в файл «%1»: %2.</source>
        <translation>Could not save the task to the file “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>такой папки нет</source>
        <translation>there is no such folder</translation>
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
        <source>такого устройства нет</source>
        <translation>there is no such device</translation>
    </message>
    <message>
        <source>файл занят выполняемой программой</source>
        <translation>the file is a program that is running</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>такой файл уже есть</source>
        <translation>such a file already exists</translation>
    </message>
    <message>
        <source>недопустимое имя файла или место записи</source>
        <translation>the file name or place is not valid</translation>
    </message>
    <message>
        <source>файл нельзя перенести на другой диск</source>
        <translation>the file cannot be moved to another disk</translation>
    </message>
    <message>
        <source>слишком много ссылок на файл</source>
        <translation>too many links to the file</translation>
    </message>
    <message>
        <source>диск не поддерживает такую запись</source>
        <translation>the disk does not support this kind of writing</translation>
    </message>
    <message>
        <source>вывод закрыт</source>
        <translation>the output is closed</translation>
    </message>
    <message>
        <source>читающая программа закрыла канал</source>
        <translation>the reading program has closed the pipe</translation>
    </message>
    <message>
        <source>вывод сейчас не принимает данных</source>
        <translation>the output takes no data just now</translation>
    </message>
    <message>
        <source>запись прервана</source>
        <translation>the writing was interrupted</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>сетевой диск недоступен</source>
        <translation>the network disk cannot be reached</translation>
    </message>
    <message>
        <source>соединение разорвано</source>
        <translation>the connection was broken</translation>
    </message>
    <message>
        <source>системная ошибка номер %1</source>
        <translation>system error number %1</translation>
    </message>
</context>
</TS>
