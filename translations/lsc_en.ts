<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Design</name>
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
        <source>Схема деления</source>
        <translation>Division circuit</translation>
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
        <source>Принять</source>
        <translation>Accept</translation>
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
        <source>Схема умножения (вариант 1)</source>
        <translation>Multiplication circuit (variant 1)</translation>
    </message>
    <message>
        <source>Схема умножения (вариант 2)</source>
        <translation>Multiplication circuit (variant 2)</translation>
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
    <name>ReportActions</name>
    <message>
        <source>Отчёт — %1.pdf</source>
        <translation>Report — %1.pdf</translation>
    </message>
    <message>
        <source>Не удалось сохранить отчёт в файл «%1»: %2.</source>
        <translation>Could not save the report to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Отчёт — %1</source>
        <translation>Report — %1</translation>
    </message>
    <message>
        <source>Не удалось напечатать отчёт: принтер «%1» не принял его.</source>
        <translation>Could not print the report: the printer “%1” did not accept it.</translation>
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
        <source>Отчёт: %1</source>
        <translation>Report: %1</translation>
    </message>
    <message>
        <source>Схема после нажатия %1</source>
        <translation>The circuit after press %1</translation>
    </message>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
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
        <translation>Check yourself</translation>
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
</context>
<context>
    <name>StudentDialog</name>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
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
    <name>VariantDocuments</name>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Ответы к вариантам</source>
        <translation>Answers to the variants</translation>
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
