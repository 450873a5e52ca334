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
</context>
<context>
    <name>tarvo::TfrmGameOver</name>
    <message>
        <source>Game Over</source>
        <translation>انتهت اللعبة</translation>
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
</TS>
