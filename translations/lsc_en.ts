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
</context>
<context>
    <name>CircuitDrawing</name>
    <message>
        <source>Множитель g%1: %2</source>
        <translation>Multiplier g%1: %2</translation>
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
        <source>Получаемый многочлен:</source>
        <translation>Polynomial obtained:</translation>
    </message>
    <message>
        <source>Остаток:</source>
        <translation>Residue:</translation>
    </message>
    <message>
        <source>Coстояние выходов(схема деления)</source>
        <translation>Output states (division circuit)</translation>
    </message>
    <message>
        <source>Состояние выходов (схема умножения 1)</source>
        <translation>Output states (multiplication circuit 1)</translation>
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
        <translation>Output states (multiplication circuit 2)</translation>
    </message>
</context>
<context>
    <name>ExerciseMarks</name>
    <message>
        <source>Верно: %1 из %2</source>
        <translation>Right: %1 of %2</translation>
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
</context>
</TS>
