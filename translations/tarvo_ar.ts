<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>tarvo::Announcer</name>
    <message>
        <source>Edge</source>
        <extracomment>The cursor met the board&apos;s edge and did not move.</extracomment>
        <translation>الحافة</translation>
    </message>
</context>
<context>
    <name>tarvo::BoardTable</name>
    <message>
        <source>Board. %1</source>
        <extracomment>The board&apos;s name with words told on it, %1.</extracomment>
        <translation>اللوحة. %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>9 by 9 cells. B tells the board, S the score and the next balls, R the row, C the column.</source>
        <extracomment>The letters are the keys themselves.</extracomment>
        <translation>9 في 9 خانات. B يقرأ اللوحة، وS النقاط والكرات القادمة، وR الصف، وC العمود.</translation>
    </message>
</context>
<context>
    <name>tarvo::CommandLine</name>
    <message>
        <source>Usage: tarvo [--help | --version] [Qt options]</source>
        <translation>الاستخدام: tarvo [--help | --version] [خيارات Qt]</translation>
    </message>
    <message>
        <source>A puzzle game: line up balls of one colour on a nine by nine board.
The game itself takes no options.

  --help     show this help and exit
  --version  show the version and exit

Qt&apos;s standard options, such as -platform NAME, -display HOST:SCREEN and
-style NAME, are passed on to Qt.
</source>
        <translation>لعبة ألغاز: صُفّ كرات من لون واحد على لوح من تسعة في تسعة.
لا تأخذ اللعبة نفسها أي خيارات.

  --help     اعرض هذه المساعدة واخرج
  --version  اعرض الإصدار واخرج

تُمرَّر خيارات Qt القياسية، مثل -platform NAME و-display HOST:SCREEN
و-style NAME، إلى Qt.
</translation>
    </message>
    <message>
        <source>tarvo: option &apos;%1&apos; needs a value</source>
        <translation>tarvo: الخيار &apos;%1&apos; يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>tarvo: unknown argument &apos;%1&apos;</source>
        <translation>tarvo: وسيط غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no X display is named (DISPLAY is not set)</source>
        <translation>لم تُحدَّد شاشة X (المتغير DISPLAY غير مضبوط)</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>تعذّر الاتصال بشاشة X &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>شاشة X &quot;%1&quot; لا تستجيب</translation>
    </message>
    <message>
        <source>no Wayland compositor can be found (XDG_RUNTIME_DIR is not set)</source>
        <translation>تعذّر العثور على مُركِّب Wayland (المتغير XDG_RUNTIME_DIR غير مضبوط)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>لا يستجيب أي مُركِّب Wayland عند %1</translation>
    </message>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>لا توجد شاشة لعرض النافذة (لم يُضبط DISPLAY ولا WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <translation>لا يملك Qt ملحق المنصة &quot;%1&quot; (لديه: %2)</translation>
    </message>
    <message>
        <source>no Qt platform plugin is named</source>
        <translation>لم يُحدَّد أي ملحق منصة لـQt</translation>
    </message>
</context>
<context>
    <name>tarvo::Counters</name>
    <message>
        <source>Score</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Points won in this game</source>
        <translation>النقاط المكتسبة في هذه اللعبة</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>Lines of three or more balls removed in this game</source>
        <translation>خطوط من ثلاث كرات أو أكثر أُزيلت في هذه اللعبة</translation>
    </message>
</context>
<context>
    <name>tarvo::Messages</name>
    <message>
        <source>Not selected sphere.</source>
        <translation>لم تُحدَّد أي كرة.</translation>
    </message>
    <message>
        <source>This sphere is already selected.</source>
        <translation>هذه الكرة محددة بالفعل.</translation>
    </message>
    <message>
        <source>Here already occupy.</source>
        <translation>هذه الخانة مشغولة بالفعل.</translation>
    </message>
    <message>
        <source>This sphere not yet apear.</source>
        <translation>هذه الكرة لم تظهر بعد.</translation>
    </message>
    <message>
        <source>There are not sphere.</source>
        <translation>لا توجد كرة هنا.</translation>
    </message>
    <message>
        <source>There are not way.</source>
        <translation>لا يوجد طريق إلى هناك.</translation>
    </message>
    <message>
        <source>New game started.</source>
        <translation>بدأت لعبة جديدة.</translation>
    </message>
    <message>
        <source>Save impossible!</source>
        <translation>تعذّر الحفظ!</translation>
    </message>
    <message>
        <source>Load impossible!</source>
        <translation>تعذّر التحميل!</translation>
    </message>
    <message>
        <source>Sorry.In this version this not avialable.</source>
        <translation>عذرًا، هذا غير متاح في هذا الإصدار.</translation>
    </message>
    <message>
        <source>Music is unavailable: no audio device.</source>
        <translation>الموسيقى غير متاحة: لا يوجد جهاز صوت.</translation>
    </message>
    <message>
        <source>Music is unavailable: no soundfont.</source>
        <translation>الموسيقى غير متاحة: لا توجد حزمة أصوات.</translation>
    </message>
    <message>
        <source>Music is unavailable: cannot open Dravvel_friends.mid.</source>
        <translation>الموسيقى غير متاحة: تعذّر فتح Dravvel_friends.mid.</translation>
    </message>
    <message>
        <source>Sound output lost; playing silently until it returns.</source>
        <translation>فُقد خرج الصوت؛ صمت حتى يعود.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>تعذّر فتح الملف %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1</source>
        <translation>صورة نقطية غير صالحة: %1</translation>
    </message>
    <message>
        <source>not a MIDI file</source>
        <translation>ليس ملف MIDI</translation>
    </message>
    <message>
        <source>it is timed in SMPTE frames, which the synthesiser cannot play</source>
        <translation>توقيته بإطارات SMPTE التي لا يستطيع المُركِّب عزفها</translation>
    </message>
    <message>
        <source>no usable time division</source>
        <translation>لا يوجد تقسيم زمني صالح</translation>
    </message>
    <message>
        <source>no MIDI soundfont is installed</source>
        <translation>لا توجد حزمة أصوات MIDI مثبتة</translation>
    </message>
    <message>
        <source>the synthesiser cannot start</source>
        <translation>تعذّر تشغيل المُركِّب</translation>
    </message>
    <message>
        <source>the synthesiser refuses it</source>
        <translation>المُركِّب يرفضه</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>لا يمكن قراءته</translation>
    </message>
    <message numerus="yes">
        <source>it plays %n notes within a second, more than anyone can hear</source>
        <translation>
            <numerusform>يعزف %n نوتة في الثانية، أكثر مما يمكن لأحد سماعه</numerusform>
            <numerusform>يعزف %n نوتة في الثانية، أكثر مما يمكن لأحد سماعه</numerusform>
            <numerusform>يعزف %n نوتتين في الثانية، أكثر مما يمكن لأحد سماعه</numerusform>
            <numerusform>يعزف %n نوتات في الثانية، أكثر مما يمكن لأحد سماعه</numerusform>
            <numerusform>يعزف %n نوتة في الثانية، أكثر مما يمكن لأحد سماعه</numerusform>
            <numerusform>يعزف %n نوتة في الثانية، أكثر مما يمكن لأحد سماعه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it sends %n events within a second, more than a synthesiser can follow</source>
        <translation>
            <numerusform>يرسل %n حدث في الثانية، أكثر مما يستطيع المُركِّب متابعته</numerusform>
            <numerusform>يرسل %n حدثًا في الثانية، أكثر مما يستطيع المُركِّب متابعته</numerusform>
            <numerusform>يرسل %n حدثين في الثانية، أكثر مما يستطيع المُركِّب متابعته</numerusform>
            <numerusform>يرسل %n أحداث في الثانية، أكثر مما يستطيع المُركِّب متابعته</numerusform>
            <numerusform>يرسل %n حدثًا في الثانية، أكثر مما يستطيع المُركِّب متابعته</numerusform>
            <numerusform>يرسل %n حدث في الثانية، أكثر مما يستطيع المُركِّب متابعته</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>larger than %n MB</source>
        <translation>
            <numerusform>أكبر من %n ميغابايت</numerusform>
            <numerusform>أكبر من %n ميغابايت</numerusform>
            <numerusform>أكبر من %n ميغابايت</numerusform>
            <numerusform>أكبر من %n ميغابايت</numerusform>
            <numerusform>أكبر من %n ميغابايت</numerusform>
            <numerusform>أكبر من %n ميغابايت</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open music file &quot;%1&quot;: %2</source>
        <translation>تعذّر فتح ملف الموسيقى &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;.</source>
        <translation>تعذّر حفظ بيانات &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to create key %1.</source>
        <translation>تعذّر إنشاء المفتاح %1.</translation>
    </message>
    <message>
        <source>The records file %1 is larger than %2 MB and is not a records file of this game: it was left as it is.</source>
        <translation>ملف الأرقام القياسية %1 أكبر من %2 ميغابايت وليس ملف أرقام قياسية لهذه اللعبة: تُرك كما هو.</translation>
    </message>
    <message>
        <source>The records file %1 would grow past %2 MB with the records and is not a records file of this game: it was left as it is.</source>
        <translation>ملف الأرقام القياسية %1 سيتجاوز %2 ميغابايت مع الأرقام القياسية وليس ملف أرقام قياسية لهذه اللعبة: تُرك كما هو.</translation>
    </message>
    <message>
        <source>The records file %1 is damaged: it was left as it is.</source>
        <translation>ملف الأرقام القياسية %1 تالف: تُرك كما هو.</translation>
    </message>
    <message>
        <source>The records file was damaged: it is kept as %1, and the records start afresh.</source>
        <translation>كان ملف الأرقام القياسية تالفًا: احتُفظ به باسم %1، وتبدأ الأرقام القياسية من جديد.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmAbout</name>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>About Tarvo!</source>
        <translation>حول Tarvo!</translation>
    </message>
    <message>
        <source>Version %1, by the Tarvo! developers. Keys: arrows; Home, End, with Ctrl the corners; Ctrl+arrow, next ball; G, letter, digit, a cell; Space presses; B, R, C, S read. Enter closes.</source>
        <extracomment>%1 the version. The keys by the names this language&apos;s keyboard prints on them; G, B, R, C and S are letter keys and stay as they are.</extracomment>
        <translation>الإصدار %1، من مطوري Tarvo!. المفاتيح: الأسهم؛ Home وEnd، ومع Ctrl الزوايا؛ Ctrl+سهم، الكرة التالية؛ G ثم حرف ثم رقم، خانة؛ المسافة تضغط؛ B وR وC وS تقرأ. Enter يغلق.</translation>
    </message>
    <message>
        <source>Tarvo! title picture</source>
        <translation>صورة عنوان Tarvo!</translation>
    </message>
    <message>
        <source>Balls of many colours under the title, and the words: Line up three or more of one colour.</source>
        <extracomment>What the picture shows; its words are drawn in English.</extracomment>
        <translation>كرات بألوان كثيرة تحت العنوان، وعبارة: صُفّ ثلاث كرات أو أكثر من لون واحد.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>Enter starts a new game.</source>
        <translation>يبدأ Enter لعبة جديدة.</translation>
    </message>
    <message>
        <source>Game Over picture</source>
        <translation>صورة انتهاء اللعبة</translation>
    </message>
    <message>
        <source>Final score %1, lines %2; Enter starts a new game.</source>
        <translation>النتيجة النهائية %1، الخطوط %2؛ يبدأ Enter لعبة جديدة.</translation>
    </message>
</context>
<context>
    <name>tarvo::TfrmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>لعبة &amp;جديدة</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;حفظ اللعبة</translation>
    </message>
    <message>
        <source>&amp;Load game</source>
        <translation>&amp;تحميل لعبة</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Recordes</source>
        <translation>ال&amp;أرقام القياسية</translation>
    </message>
    <message>
        <source>&amp;Music...</source>
        <translation>&amp;موسيقى...</translation>
    </message>
    <message>
        <source>Music &amp;on</source>
        <translation>&amp;تشغيل الموسيقى</translation>
    </message>
    <message>
        <source>&amp;Sound on</source>
        <translation>تشغيل الأ&amp;صوات</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>The pictures are looked for in: %1</source>
        <translation>يُبحث عن الصور في: %1</translation>
    </message>
</context>
<context>
    <name>tarvo::Words</name>
    <message>
        <source>red</source>
        <translation>حمراء</translation>
    </message>
    <message>
        <source>Red ball</source>
        <translation>الكرة الحمراء</translation>
    </message>
    <message>
        <source>Red line</source>
        <translation>الخط الأحمر</translation>
    </message>
    <message>
        <source>green</source>
        <translation>خضراء</translation>
    </message>
    <message>
        <source>Green ball</source>
        <translation>الكرة الخضراء</translation>
    </message>
    <message>
        <source>Green line</source>
        <translation>الخط الأخضر</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>زرقاء</translation>
    </message>
    <message>
        <source>Blue ball</source>
        <translation>الكرة الزرقاء</translation>
    </message>
    <message>
        <source>Blue line</source>
        <translation>الخط الأزرق</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>صفراء</translation>
    </message>
    <message>
        <source>Yellow ball</source>
        <translation>الكرة الصفراء</translation>
    </message>
    <message>
        <source>Yellow line</source>
        <translation>الخط الأصفر</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>بنفسجية</translation>
    </message>
    <message>
        <source>Purple ball</source>
        <translation>الكرة البنفسجية</translation>
    </message>
    <message>
        <source>Purple line</source>
        <translation>الخط البنفسجي</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>سماوية</translation>
    </message>
    <message>
        <source>Cyan ball</source>
        <translation>الكرة السماوية</translation>
    </message>
    <message>
        <source>Cyan line</source>
        <translation>الخط السماوي</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>برتقالية</translation>
    </message>
    <message>
        <source>Orange ball</source>
        <translation>الكرة البرتقالية</translation>
    </message>
    <message>
        <source>Orange line</source>
        <translation>الخط البرتقالي</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>وردية</translation>
    </message>
    <message>
        <source>Pink ball</source>
        <translation>الكرة الوردية</translation>
    </message>
    <message>
        <source>Pink line</source>
        <translation>الخط الوردي</translation>
    </message>
    <message>
        <source>pearl</source>
        <translation>لؤلؤية</translation>
    </message>
    <message>
        <source>Pearl ball</source>
        <translation>الكرة اللؤلؤية</translation>
    </message>
    <message>
        <source>Pearl line</source>
        <translation>الخط اللؤلؤي</translation>
    </message>
    <message>
        <source>announced %1</source>
        <extracomment>A cell&apos;s content: a ball announced to land there next; %1 its colour, as &quot;red&quot;.</extracomment>
        <translation>%1 قادمة</translation>
    </message>
    <message>
        <source>selected empty</source>
        <extracomment>A cell&apos;s content: the empty cell where a selected ball was.</extracomment>
        <translation>فارغة، محددة</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>selected %1</source>
        <extracomment>A cell&apos;s content: the selected ball; %1 its colour, as &quot;red&quot;.</extracomment>
        <translation>%1 محددة</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One ball in a list: %1 the cell&apos;s content (&quot;red&quot;, &quot;announced blue&quot;), %2 the cell (&quot;D5&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>How many points a line won, said after the line&apos;s cells.</extracomment>
        <translation>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطتان</numerusform>
            <numerusform>%n نقاط</numerusform>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n removed, %2 to %3, %4</source>
        <extracomment>A line removed: %1 the line as &quot;Red line&quot;, %n its length in balls, %2 and %3 its first and last cells, %4 the points as &quot;100 points&quot;.</extracomment>
        <translation>
            <numerusform>أُزيل %1 (%n كرة)، من %2 إلى %3، %4</numerusform>
            <numerusform>أُزيل %1 (%n كرة)، من %2 إلى %3، %4</numerusform>
            <numerusform>أُزيل %1 (%n كرتان)، من %2 إلى %3، %4</numerusform>
            <numerusform>أُزيل %1 (%n كرات)، من %2 إلى %3، %4</numerusform>
            <numerusform>أُزيل %1 (%n كرة)، من %2 إلى %3، %4</numerusform>
            <numerusform>أُزيل %1 (%n كرة)، من %2 إلى %3، %4</numerusform>
        </translation>
    </message>
    <message>
        <source>No balls announced.</source>
        <extracomment>The balls that land after the next move: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>لا كرات قادمة.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>القادمة: %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>row</comment>
        <extracomment>A row or a column with no ball.</extracomment>
        <translation>لا كرات</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell&apos;s name: %1 what it shows (&quot;empty&quot;, &quot;red&quot;, &quot;selected red&quot;), %2 its place (&quot;D5&quot;).</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Score %1, lines %2.</source>
        <translation>النقاط %1، الخطوط %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The balls of one colour on the board: %1 the colour (&quot;Red&quot;), %2 their cells.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>No balls.</source>
        <translation>لا توجد كرات.</translation>
    </message>
    <message>
        <source>Selected %1.</source>
        <extracomment>The selected ball&apos;s cell, in the words of the whole board.</extracomment>
        <translation>المحددة: %1.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 the row&apos;s number, %2 its balls as &quot;red C5, announced blue F5&quot;, or &quot;empty&quot;.</extracomment>
        <translation>الصف %1: %2.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 the column&apos;s letter, %2 its balls as &quot;red C5, announced blue F5&quot;, or &quot;empty&quot;.</extracomment>
        <translation>العمود %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Game loaded. Score %1, lines %2, %n balls.</source>
        <extracomment>%n the balls on the board.</extracomment>
        <translation>
            <numerusform>تم تحميل اللعبة. النقاط %1، الخطوط %2، %n كرة.</numerusform>
            <numerusform>تم تحميل اللعبة. النقاط %1، الخطوط %2، %n كرة.</numerusform>
            <numerusform>تم تحميل اللعبة. النقاط %1، الخطوط %2، %n كرتان.</numerusform>
            <numerusform>تم تحميل اللعبة. النقاط %1، الخطوط %2، %n كرات.</numerusform>
            <numerusform>تم تحميل اللعبة. النقاط %1، الخطوط %2، %n كرة.</numerusform>
            <numerusform>تم تحميل اللعبة. النقاط %1، الخطوط %2، %n كرة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved as %1 in the home folder.</source>
        <translation>حُفظت باسم %1 في المجلد الشخصي.</translation>
    </message>
    <message>
        <source>Saved as %1 in the root folder.</source>
        <translation>حُفظت باسم %1 في المجلد الجذر.</translation>
    </message>
    <message>
        <source>Saved as %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 the folder&apos;s name.</extracomment>
        <translation>حُفظت باسم %1 في %2.</translation>
    </message>
    <message>
        <source>B, R, C and S read the board; About lists the keys.</source>
        <extracomment>Said once, as the board first has the focus. The letters are the keys themselves; About is the menu item that shows the About box.</extracomment>
        <translation>المفاتيح B وR وC وS تقرأ اللوحة؛ وكل المفاتيح في «حول».</translation>
    </message>
    <message>
        <source>Moved.</source>
        <translation>تم النقل.</translation>
    </message>
    <message>
        <source>%1 to %2.</source>
        <translation>%1 إلى %2.</translation>
    </message>
    <message>
        <source>Landed: %1.</source>
        <extracomment>Where the announced balls landed: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>هبطت: %1.</translation>
    </message>
    <message>
        <source>Selected.</source>
        <translation>تم التحديد.</translation>
    </message>
    <message>
        <source>%1 selected, %2.</source>
        <translation>تم تحديد %1، %2.</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>أُلغي التحديد.</translation>
    </message>
    <message>
        <source>%1, score %2.</source>
        <extracomment>%1 the lines removed, each as &quot;Red line of 3 removed, A9 to C9, 100 points&quot;, %2 the new score.</extracomment>
        <translation>%1، النقاط %2.</translation>
    </message>
    <message>
        <source>Balls: %1.</source>
        <extracomment>A new game&apos;s first balls: %1 a list as &quot;green B7, blue A1, red H3&quot;.</extracomment>
        <translation>الكرات: %1.</translation>
    </message>
</context>
</TS>
