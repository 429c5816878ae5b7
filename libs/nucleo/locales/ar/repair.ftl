# Tessel Repair — الرسائل العربية (ar)؛ تحمل النصوص علامات الاتجاه بنفسها: U+2066…U+2069 حول المقاطع اللاتينية وU+200F حيث تحتاجها الجملة.
# اللغة المرجعية هي pt-BR: يجب أن يوجد هنا كل معرّف من pt-BR، بالمتغيرات نفسها.

## عام

arquivo = ملف
sufixo-reparado = مصلح
pasta-reparados = الملفات المصلحة
nada-aproveitavel = لا يوجد محتوى قابل للاستعادة
motivo-desconhecido = سبب غير معروف
reparo-gravado = حُفظ الملف المصلح في { $caminho }
validacao-ok = تم التحقق بقارئ مستقل: الملف المصلح يُفتح بلا أخطاء.
validacao-ok-partes = تم التحقق بقارئ مستقل: الملف يُفتح { $n ->
    [one] ويُقرأ جزؤه الوحيد ({ $n })
    [two] ويُقرأ جزآه ({ $n })
   *[other] وتُقرأ أجزاؤه كلها ({ $n })
} بلا أخطاء.
validacao-parcial = الملف المصلح يُفتح، وعدد الأجزاء المقروءة بلا أخطاء { $ok } من { $total }.
validacao-falhou = تعذّر على القارئ المستقل فتح النتيجة: { $motivo }

## المحركات

motor-zip = ‏zip / Office الحديث
motor-pdf = PDF
motor-ole2 = ‏Office القديم
motor-wav = صوت WAV
motor-mp3 = صوت MP3
motor-mp4 = فيديو MP4/MOV
motor-jpeg = صورة JPEG
motor-png = صورة PNG
motor-gif = صورة GIF
motor-bmp = صورة BMP
motor-texto = نصوص وبيانات

## ملخص تشخيص zip

zip-bytes-antes = في الملف بيانات غريبة قبل بداية ⁦zip⁩، عدد بايتاتها { $n }.
zip-sem-indice = اختفى الفهرس الموجود في نهاية الملف (الملف مقطوع أو ضاعت نهايته).
zip-indice-incompleto = الفهرس الموجود في نهاية الملف ناقص: عدد العناصر المذكورة فيه { $lidas } من أصل { $declaradas }.
zip-final-zerado = نهاية الملف مملوءة بالأصفار ({ $n } بايت).
zip-resumo-saudavel = الملف سليم.
zip-resumo-reparavel = يمكن إصلاحه بالكامل.
zip-resumo-parcial = يمكن استعادة جزء من المحتوى.
zip-resumo-irrecuperavel = لا يوجد محتوى قابل للاستعادة.

## حالة الأجزاء والحكم

estado-integro = سليم
estado-com-erros = به أخطاء
estado-parcial = جزئي
estado-perdido = مفقود
estado-nao-conferido = لم يُفحص
estado-refeito = أُعيد بناؤه
veredito-saudavel = سليم
veredito-reparavel = قابل للإصلاح
veredito-parcial = استعادة جزئية
veredito-irrecuperavel = غير قابل للإصلاح
sinal-verde = أخضر
sinal-amarelo = أصفر
sinal-vermelho = أحمر

## أخطاء فتح الملف الأصلي

erro-nao-encontrado = الملف غير موجود: { $caminho }
erro-nao-e-arquivo = ليس ملفًا: { $caminho }
erro-leitura = خطأ في القراءة: { $erro }
erro-original-mudou = تغيّر الملف الأصلي أثناء العمل (⁦SHA‑256 { $antes } -> { $depois }⁩)
erro-original-encurtado = قام برنامج آخر بتقصير الملف الأصلي أثناء العمل: { $caminho }

## التقرير (ملف نصي)

rel-titulo = TESSEL REPAIR - تقرير الإصلاح
rel-original = الملف الأصلي
rel-tamanho = الحجم
rel-resultado = النتيجة
rel-situacao = الحالة
rel-sinal = لون الإشارة: { $cor }
rel-partes = الأجزاء
rel-contagem = سليمة: { $integros }، بها أخطاء: { $com_erros }، جزئية: { $parciais }، مفقودة: { $perdidos }، لم تُفحص: { $nao_conferidos }، أُعيد بناؤها: { $refeitos }
rel-recuperado = المستعاد
rel-recuperado-tudo = ‏100% من المحتوى
rel-recuperado-cerca = نحو { $pct }% من المحتوى
rel-recuperado-desconhecido = كل ما بقي في الملف (الحجم الأصلي للجزء المقطوع غير معروف)
rel-errado = المشكلات التي وُجدت
rel-partes-titulo = أجزاء الملف
rel-passos = خطوة بخطوة

## محرك zip (مستندات Word وExcel وPowerPoint الحديثة، ODF، EPUB، zip)

zip-analisando = جارٍ تحليل { $tamanho } من البيانات.
zip-assinatura-ok = يبدأ الملف بتوقيع ⁦zip⁩ (⁦PK⁩).
zip-sem-assinatura = لا يبدأ الملف بتوقيع ⁦zip⁩. قد تكون بدايته تالفة؛ سأبحث عن الملفات الداخلية في بقيته.
zip-final-zerado-diario = نهاية الملف مملوءة بالأصفار ({ $tamanho }، أي { $pct }% من الملف). يعني هذا عادةً أن الحفظ أو النسخ توقف قبل أن يكتمل.
zip-indice-ok = الفهرس في نهاية ملف ⁦zip⁩ سليم، وعدد الملفات المذكورة فيه { $n }.
zip-indice-danificado = الفهرس في نهاية ملف ⁦zip⁩ موجود لكنه تالف: عدد الملفات المذكورة فيه { $declaradas }، ولم أتمكن إلا من قراءة { $lidas }.
zip-indice-ausente = لم يُعثر على الفهرس في نهاية ملف ⁦zip⁩. لهذا يقول ⁦Windows⁩ وبرامج أخرى إن الملف تالف. سأعثر على كل ملف داخلي من ترويسته الخاصة.
zip-prefixo = توجد { $tamanho } من البيانات قبل ملف ⁦zip⁩ نفسه.
zip-varredura = { $n ->
    [one] عثر الفحص على ترويسة واحدة لملف داخلي ({ $n }).
    [two] عثر الفحص على ترويستين لملفين داخليين ({ $n }).
   *[other] عدد ترويسات الملفات الداخلية التي عثر عليها الفحص: { $n }.
}
zip-obs-alem-do-fim = الفهرس يشير إلى ما بعد نهاية الملف (مقطع مفقود)
zip-pelo-indice = { $n ->
    [one] استخدمت الفهرس لتحديد موضع ملف آخر ({ $n }) كانت ترويسته تالفة.
    [two] استخدمت الفهرس لتحديد موضع ملفين آخرين ({ $n }) كانت ترويستاهما تالفتين.
   *[other] استخدمت الفهرس لتحديد موضع ملفات أخرى كانت ترويساتها تالفة، وعددها { $n }.
}
zip-xml-fechado = ‏{ $nome }: ⁦XML⁩ مقطوع؛ يمكن الاستفادة من { $tamanho } بإغلاق الوسوم التي بقيت مفتوحة.
zip-obs-xml-fechado = أُغلق ⁦XML⁩ كي يمكن فتحه
zip-obs-xml-inutil = الجزء المحفوظ لا يحتوي على ⁦XML⁩ صالح للاستخدام
zip-e-office = بحسب المحتوى، هذا مستند ⁦Office⁩ حديث (⁦Word⁩ أو ⁦Excel⁩ أو ⁦PowerPoint⁩).
zip-referencias-perdidas = { $n ->
    [one] ‏{ $nome }: يشير إلى جزء مفقود ({ $n }). سأزيل هذه الإشارة، وإلا أبلغ ⁦Office⁩ عن محتوى غير قابل للقراءة.
   *[other] ‏{ $nome }: يشير إلى أجزاء مفقودة عددها { $n }. سأزيل هذه الإشارات، وإلا أبلغ ⁦Office⁩ عن محتوى غير قابل للقراءة.
}
zip-obs-referencias = { $n ->
    [one] أُزيلت إشارة إلى جزء مفقود ({ $n })
   *[other] عدد الإشارات المُزالة إلى أجزاء مفقودة: { $n }
}
zip-peca-workbook = ملخص المصنف الذي يسرد الأوراق
zip-peca-content-types = خريطة أنواع المستند
zip-peca-rels = الرابط إلى المحتوى الرئيسي
zip-refazer-peca = ‏{ $nome } مفقود أو تالف ({ $descricao }). من دونه يرفض ⁦Office⁩ الملف؛ سأعيد بناءه.
zip-obs-refeito = أُعيد بناؤه من الأجزاء التي عُثر عليها ({ $descricao })
zip-concl-saudavel = ملف ⁦zip⁩ سليم: { $total ->
    [one] ملف داخلي واحد ({ $total })، تم التحقق منه.
    [two] ملفان داخليان ({ $total })، تم التحقق منهما.
   *[other] عدد الملفات الداخلية { $total }، وتم التحقق منها كلها.
}
zip-concl-reparavel = يمكن إصلاحه بالكامل: عدد الملفات السليمة { $integros } من أصل { $total }؛ لا يلزم إلا إعادة بناء البنية.
zip-concl-parcial = استعادة جزئية: سليمة { $integros }، بها أخطاء { $com_erros }، جزئية { $parciais }، مفقودة { $perdidos } (نحو { $pct }% من البيانات).
zip-concl-irrecuperavel = لم أجد أي محتوى قابل للاستعادة في هذا الملف.
zip-obs-trecho-sumiu = كانت البيانات في مقطع لم يعد موجودًا
zip-obs-senha = محمي بكلمة مرور: نُسخ كما هو دون تحقق
zip-obs-compressao = الضغط ⁦{ $metodo }⁩ غير مدعوم بعد: نُسخ كما هو
zip-obs-sem-crc = لا يوجد ⁦CRC⁩ للتحقق
zip-obs-crc-diferente = قُرئ حتى النهاية، لكن المحتوى لا يطابق الأصل (⁦CRC⁩ مختلف)
zip-obs-acaba-no-comeco = تنتهي البيانات فور بدايتها
zip-obs-cortado = قُطع الملف في منتصف هذا العنصر؛ حفظت الجزء الأول منه
zip-obs-ilegivel = تصبح البيانات غير مقروءة في منتصفها ({ $erro })؛ حفظت ما سبق ذلك
zip-gravando = جارٍ كتابة الملف المصلح في { $caminho }
zip-item-perdido = ‏{ $nome }: مفقود، ولن يُدرج ({ $motivo }).
zip-item-salvo = ‏{ $nome }: حُفظ { $tamanho } — { $obs }.
zip-validacao-ok = تم التحقق بقارئ مستقل: ملف ⁦zip⁩ يُفتح، و{ $total ->
    [one] ملفه الداخلي الوحيد ({ $total }) يُقرأ بلا أخطاء.
    [two] ملفاه الداخليان ({ $total }) يُقرآن بلا أخطاء.
   *[other] ملفاته الداخلية كلها ({ $total }) تُقرأ بلا أخطاء.
}
zip-validacao-parcial = ملف ⁦zip⁩ يُفتح، وعدد الملفات الداخلية المقروءة بلا أخطاء { $ok } من { $total }؛ أما البقية فتعذّرت قراءتها كاملة.
zip-validacao-falhou = لم يُفتح الملف المكتوب في القارئ المستقل: { $erro }
deflate-parou = توقف تدفق ⁦deflate⁩ عن التقدم
deflate-invalido = بيانات ⁦deflate⁩ غير صالحة: { $erro }
tamanho-desconhecido = حجم غير معروف

## محرك PDF

## محرك Office القديم (doc، xls، ppt، msg)

ole2-planilha-padrao = ورقة{ $n }
ole2-obs-setor-livre = تشير السلسلة إلى قطاع مُعلَّم بأنه فارغ
ole2-obs-voltas = السلسلة تدور في حلقة (قطاع مكرر)
ole2-obs-setor-fora = القطاع { $setor } خارج الجدول
ole2-obs-sequencia = ‏{ $problema }؛ قُرئ بالتتابع بدءًا من القطاع الأول (قد تكون بعض المقاطع متبادلة المواضع)
ole2-obs-corrente-curta = السلسلة أقصر مما ينبغي
ole2-obs-acaba-antes = ينتهي الملف قبل الأوان: { $lido } من { $total }
ole2-obs-fora-do-arquivo = جزء من البيانات وقع خارج الملف
ole2-examinando = جارٍ فحص مستند ⁦Office⁩ القديم ({ $tamanho }).
ole2-parte-problema = ‏{ $nome }: { $obs }.
ole2-conteiner-falhou = لم أتمكن من تركيب الحاوية الجديدة: { $erro }
ole2-concl-nada = لا يحتوي المستند على أي محتوى قابل للاستعادة.
ole2-concl-saudavel = المستند سليم: { $total } من الأجزاء الداخلية، وكلها تم التحقق منها.
ole2-concl-reparavel = يمكن إصلاحه بالكامل: المحتوى كامل، ولا يلزم إلا إعادة بناء البنية.
ole2-concl-parcial = استعادة جزئية: سليمة { $integras }، بها أخطاء محتملة { $com_erros }، غير مكتملة { $parciais }، مفقودة { $perdidas }.
ole2-pequeno = الملف أصغر من أن يكون مستند ⁦Office⁩ قديمًا.
ole2-assinatura = التوقيع في بداية الملف تالف. سأحاول قراءته على أي حال.
ole2-setor-invalido = تذكر الترويسة حجم قطاع غير صالح ({ $valor })؛ سأستخدم 512.
ole2-fat-incompleta = جدول القطاعات (⁦FAT⁩) غير مكتمل: { $lidas } من { $total } أجزاء.
ole2-fat-fora = { $n ->
    [one] وقع جزء واحد ({ $n }) من جدول القطاعات خارج الملف (الملف مقطوع).
    [two] وقع جزآن ({ $n }) من جدول القطاعات خارج الملف (الملف مقطوع).
   *[other] عدد أجزاء جدول القطاعات التي وقعت خارج الملف: { $n } (الملف مقطوع).
}
ole2-cortado = يبدو أن الملف مقطوع: { $n } من القطاعات المستخدمة تقع بعد نهايته.
ole2-diretorio-danificado = الدليل الداخلي تالف: { $problema }.
ole2-diretorio-achado = عثرت على الدليل بالبحث في الملف كله.
ole2-diretorio-sumiu = اختفى الدليل الداخلي: لا سبيل لمعرفة أين يبدأ كل جزء من المستند.
ole2-diretorio-lido = قُرئ الدليل: { $n } من المدخلات.
ole2-mini-danificado = كتلة الأجزاء الصغيرة تالفة: { $problema }.
ole2-minifat-danificada = جدول الأجزاء الصغيرة تالف: { $problema }.
ole2-orfas = { $n ->
    [one] كان جزء واحد ({ $n }) منفصلًا عن شجرة الدليل؛ وأُعيد استخدامه.
    [two] كان جزآن ({ $n }) منفصلين عن شجرة الدليل؛ وأُعيد استخدامهما.
   *[other] عدد الأجزاء التي كانت منفصلة عن شجرة الدليل وأُعيد استخدامها: { $n }.
}
ole2-obs-sem-dados = لا توجد بيانات
ole2-sem-1table = جدول ⁦Word⁩ (⁦1Table⁩) مفقود: قد لا يفتحه ⁦Word⁩، لكن يمكن حفظ النص.
ole2-sem-current-user = الجزء "⁦Current User⁩" الخاص بـ⁦PowerPoint⁩ مفقود.
ole2-tipo-word = مستند ⁦Word⁩
ole2-tipo-excel = مصنف ⁦Excel⁩
ole2-tipo-powerpoint = عرض تقديمي ⁦PowerPoint⁩
ole2-tipo-outlook = رسالة ⁦Outlook⁩
ole2-tipo-documento = مستند
ole2-reconhecido = المحتوى المُتعرَّف عليه: { $tipo }.
ole2-parte-planilha = الورقة "{ $nome }"
ole2-obs-celulas = حُفظت { $n } من الخلايا (القيم فقط، دون تنسيق أو صيغ)
ole2-concl-xlsx = فُقدت بنية المصنف، لكن حُفظت { $celulas } من الخلايا من { $planilhas ->
    [one] ورقة واحدة ({ $planilhas })
    [two] ورقتين ({ $planilhas })
   *[other] { $planilhas } من الأوراق
} في مصنف جديد (⁦.xlsx⁩)، دون تنسيق.
ole2-sufixo-dados = بيانات مستعادة
ole2-sufixo-texto = نص مستعاد
ole2-parte-texto = نص المستند
ole2-obs-paragrafos = حُفظت { $n } من الفقرات، دون تنسيق أو صور
ole2-concl-docx = فُقدت بنية المستند، لكن النص ({ $n } من الفقرات) حُفظ في مستند جديد (⁦.docx⁩)، دون تنسيق.
ole2-concl-nada-texto = لم يبقَ في هذا المستند بنية ولا نص مقروء.
ole2-obs-trechos = حُفظت { $n } من مقاطع النص، دون تنسيق
ole2-concl-txt = فُقدت بنية المستند، لكن مقاطع النص المقروءة حُفظت في ملف ⁦.txt⁩.
ole2-obs-leitura-demais = يشير الدليل إلى بيانات أكثر مما يحتويه الملف؛ تُرك هذا الجزء جانبًا

## الصوت والفيديو (عام)

## محرك WAV

## محرك MP3

## محرك MP4/MOV

## الصور (عام)

## محرك BMP

## محرك GIF

## محرك PNG

## محرك JPEG

## محرك النصوص (txt، csv، json، xml، html، rtf...)

## التعرف على الملف

ident-vazio = الملف فارغ (0 بايت). لا يوجد محتوى يمكن استعادته.
ident-zerado = بداية الملف كلها أصفار. يحدث هذا عادةً عندما لا يُكتب من الملف إلا جزء منه أو عندما يفقد القرص هذا الجزء.
ident-outro-tipo = بحسب المحتوى، نوع هذا الملف هو { $tipo } (⁦.{ $ext }⁩)، وليس ما يدل عليه امتداده.

## عائلات الصيغ

familia-zip = ‏zip / Office الحديث
familia-ole2 = ‏Office القديم (OLE2)
familia-pdf = PDF
familia-texto = نصوص وبيانات
familia-imagem = صورة
familia-audio = صوت
familia-video = فيديو
familia-compactado = ملف مضغوط
familia-cad = رسومات CAD ونماذج ثلاثية الأبعاد
familia-fotoraw = صورة RAW
familia-emailbanco = بريد إلكتروني وقواعد بيانات
familia-fonte = خط

## أنواع الملفات (وصف كل امتداد)

tipo-docx = مستند Word
tipo-docm = مستند Word بوحدات ماكرو
tipo-dotx = قالب Word
tipo-dotm = قالب Word بوحدات ماكرو
tipo-xlsx = مصنف Excel
tipo-xlsm = مصنف Excel بوحدات ماكرو
tipo-xltx = قالب Excel
tipo-xltm = قالب Excel بوحدات ماكرو
tipo-pptx = عرض تقديمي من PowerPoint
tipo-pptm = عرض تقديمي من PowerPoint بوحدات ماكرو
tipo-ppsx = عرض شرائح من PowerPoint
tipo-potx = قالب PowerPoint
tipo-odt = مستند نصي من LibreOffice
tipo-ods = جدول بيانات من LibreOffice
tipo-odp = عرض تقديمي من LibreOffice
tipo-odg = رسم من LibreOffice
tipo-ott = قالب نصي من LibreOffice
tipo-epub = كتاب إلكتروني EPUB
tipo-xps = مستند XPS
tipo-oxps = مستند OpenXPS
tipo-vsdx = مخطط Visio
tipo-pages = مستند Pages (أبل)
tipo-numbers = جدول بيانات Numbers (أبل)
tipo-key = عرض تقديمي Keynote (أبل)
tipo-3mf = نموذج ثلاثي الأبعاد للطباعة
tipo-kmz = خريطة Google Earth
tipo-cbz = قصص مصورة
tipo-zip = ملف مضغوط ZIP
tipo-jar = برنامج Java
tipo-apk = تطبيق Android
tipo-ipa = تطبيق iOS
tipo-war = تطبيق ويب Java
tipo-nupkg = حزمة NuGet
tipo-rar = ملف مضغوط RAR
tipo-7z = ملف مضغوط ⁦7-Zip⁩
tipo-tar = أرشيف TAR
tipo-gz = ملف مضغوط GZIP
tipo-tgz = أرشيف TAR مضغوط
tipo-bz2 = ملف مضغوط BZIP2
tipo-xz = ملف مضغوط XZ
tipo-cab = ملف CAB لنظام Windows
tipo-iso = صورة قرص ISO
tipo-doc = مستند Word 97-2003
tipo-dot = قالب Word 97-2003
tipo-xls = مصنف Excel 97-2003
tipo-xlt = قالب Excel 97-2003
tipo-ppt = عرض تقديمي من PowerPoint 97-2003
tipo-pps = شرائح PowerPoint 97-2003
tipo-pot = قالب PowerPoint 97-2003
tipo-msg = رسالة Outlook
tipo-vsd = مخطط Visio 2003
tipo-pub = منشور Publisher
tipo-mpp = مشروع MS Project
tipo-pdf = مستند PDF
tipo-ai = عمل فني من Illustrator
tipo-txt = نص عادي
tipo-rtf = نص منسق RTF
tipo-csv = جدول CSV
tipo-tsv = جدول TSV
tipo-html = صفحة ويب
tipo-htm = صفحة ويب
tipo-xml = بيانات XML
tipo-json = بيانات JSON
tipo-md = نص Markdown
tipo-sql = برنامج نصي SQL
tipo-log = سجل أحداث
tipo-ini = إعدادات INI
tipo-eml = رسالة بريد إلكتروني
tipo-ics = حدث تقويم
tipo-vcf = جهة اتصال vCard
tipo-srt = ترجمة مصاحبة
tipo-jpg = صورة JPEG
tipo-jpeg = صورة JPEG
tipo-png = صورة PNG
tipo-gif = صورة GIF
tipo-bmp = صورة BMP
tipo-tif = صورة TIFF
tipo-tiff = صورة TIFF
tipo-webp = صورة WebP
tipo-heic = صورة HEIC (آيفون)
tipo-heif = صورة HEIF
tipo-psd = صورة Photoshop
tipo-ico = أيقونة
tipo-svg = صورة متجهة SVG
tipo-mp3 = موسيقى MP3
tipo-wav = صوت WAV
tipo-flac = صوت FLAC
tipo-aac = صوت AAC
tipo-m4a = صوت M4A
tipo-ogg = صوت OGG
tipo-opus = صوت Opus
tipo-wma = صوت Windows Media
tipo-aiff = صوت AIFF
tipo-amr = تسجيل صوتي AMR
tipo-mid = موسيقى MIDI
tipo-mp4 = فيديو MP4
tipo-mov = فيديو QuickTime (آيفون)
tipo-m4v = فيديو M4V
tipo-3gp = فيديو 3GP من الهاتف المحمول
tipo-avi = فيديو AVI
tipo-mkv = فيديو Matroska
tipo-webm = فيديو WebM
tipo-wmv = فيديو Windows Media
tipo-flv = فيديو Flash
tipo-mts = فيديو كاميرا AVCHD
tipo-m2ts = فيديو Blu-ray/AVCHD
tipo-mpg = فيديو MPEG
tipo-ts = فيديو MPEG-TS
tipo-dxf = رسم CAD بصيغة DXF
tipo-dwg = رسم AutoCAD
tipo-dwf = رسم DWF
tipo-skp = نموذج SketchUp
tipo-stl = نموذج ثلاثي الأبعاد STL
tipo-obj = نموذج ثلاثي الأبعاد OBJ
tipo-step = نموذج CAD بصيغة STEP
tipo-stp = نموذج CAD بصيغة STEP
tipo-igs = نموذج CAD بصيغة IGES
tipo-ifc = نموذج BIM بصيغة IFC
tipo-cr2 = صورة RAW من Canon
tipo-cr3 = صورة RAW من Canon
tipo-nef = صورة RAW من Nikon
tipo-arw = صورة RAW من Sony
tipo-dng = صورة RAW بصيغة DNG
tipo-orf = صورة RAW من Olympus
tipo-rw2 = صورة RAW من Panasonic
tipo-raf = صورة RAW من Fujifilm
tipo-pst = صندوق بريد Outlook
tipo-ost = صندوق بريد Outlook غير المتصل
tipo-mbox = صندوق بريد MBOX
tipo-sqlite = قاعدة بيانات SQLite
tipo-db = قاعدة بيانات
tipo-mdb = قاعدة بيانات Access 2003
tipo-accdb = قاعدة بيانات Access
tipo-ttf = خط TrueType
tipo-otf = خط OpenType
tipo-woff = خط ويب

## العمل على ملف واحد (التطبيق وسطر الأوامر)

tipo-nao-reconhecido = نوع غير معروف
nao-consegui-ler-arquivo = تعذّرت قراءة الملف: { $erro }
sem-motor = سيتوفر إصلاح هذا النوع من الملفات في إصدار قادم.
original-somente-leitura = فُتح الملف الأصلي للقراءة فقط. حُفظت بصمته الرقمية (⁦SHA‑256 { $sha }…⁩).
original-intacto = الملف الأصلي لم يتغير إطلاقًا (تم التحقق عبر ⁦SHA‑256⁩).
nao-foi-possivel-reparar = تعذّر الإصلاح: { $erro }
relatorio-falhou = تعذّر حفظ التقرير: { $erro }
# يوضع التقرير بجانب النسخة المصلحة، مثلًا: صورة (مصلح).jpg - تقرير.txt
nome-relatorio = تقرير

## مراحل السجل (التقرير)

etapa-inicio = البدء
etapa-diagnostico = التشخيص
etapa-reparo = الإصلاح
etapa-validacao = التحقق
etapa-fim = الانتهاء
etapa-extracao = الاستخراج
