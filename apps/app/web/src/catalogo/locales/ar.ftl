# كتالوج الشاشات: العربية.
# المعرّفات والترتيب والمتغيرات نفسها كما في المرجع بالبرتغالية البرازيلية.

## عام

arquivos-n = { $n ->
        [one] ملف واحد
        [two] ملفان
        [few] { $n } ملفات
        [many] { $n } ملفًا
       *[other] { $n } ملف
    }
quanto-em-parte = جزئيًا
quanto-cerca = نحو ⁦{ $pct }%⁩
pasta-reparados = الملفات المصلحة
nenhum = لا شيء
voltar = رجوع
abrir = فتح
relatorio = التقرير
so-leitura = للقراءة فقط
em-breve = قريبًا
passo = الخطوة { $n } من 4
passo-nome = الخطوة { $n } من 4 · { $nome }

## الأحكام وحالة الأجزاء

veredito-saudavel = سليم
veredito-reparavel = قابل للإصلاح
veredito-parcial = استعادة جزئية
veredito-irrecuperavel = غير قابل للإصلاح
estado-integro = سليم
estado-com-erros = به أخطاء
estado-parcial = جزئي
estado-perdido = مفقود
estado-nao-conferido = لم يُفحص
estado-refeito = أُعيد بناؤه

## مراحل السجل

etapa-inicio = البدء
etapa-diagnostico = التشخيص
etapa-reparo = الإصلاح
etapa-validacao = التحقق
etapa-fim = الانتهاء
etapa-extracao = الاستخراج

## شريط العنوان

tb-originais = الأصول محمية · للقراءة فقط
tb-tema = سمة فاتحة/داكنة
tb-idioma = اللغة
tb-minimizar = تصغير
tb-maximizar = تكبير
tb-fechar = إغلاق

## شريط الخطوات

tela-arquivos = الملفات
tela-diagnostico = التشخيص
tela-reparo = الإصلاح
tela-relatorio = التقرير
trilho-titulo = إصلاحك
trilho-examinando = فحص { $atual } من { $total }
trilho-tem-conserto = { $n } من { $total } قابلة للإصلاح
trilho-andamento = قيد التنفيذ · { $feitos } من { $total }
trilho-concluido = اكتمل
originais-dica = تُفتح الملفات الأصلية للقراءة فقط
originais = الأصول
originais-nunca = للقراءة فقط، لا تُغيَّر أبدًا
modo = الوضع
modo-guiado = موجَّه
modo-tecnico = تقني
tipos-com-conserto = عدد أنواع الملفات القابلة للإصلاح الآن: { $n }.

## شاشة الملفات

arq-titulo = لنُصلح ملفاتك دون المخاطرة بالأصل.
arq-lead = أحضر المستند أو جدول البيانات أو ملف PDF أو الصورة أو الفيديو الذي لا يُفتح. نعمل دائمًا على نسخة: لا يُغيَّر الملف الأصلي أبدًا.
arq-identificando = جارٍ التعرّف على الملفات…
arq-arraste = اسحب الملفات أو مجلدًا إلى هنا
arq-tipos = Word، Excel، PowerPoint، PDF، zip والصور والموسيقى والفيديو و{ $n } نوعًا آخر
arq-escolher-arquivos = اختيار ملفات
arq-escolher-pasta = اختيار مجلد
arq-proxima-versao = { $tipo } · إصلاح هذا النوع يأتي في إصدار قادم
arq-tirar = إزالة { $nome } من القائمة
promessa-original = يبقى الأصل كما هو
promessa-original-d = نقرؤه مرة واحدة فقط ونتحقق في النهاية من أن شيئًا لم يتغير.
promessa-ver = ترى ما هو تالف
promessa-ver-d = قبل الإصلاح، نشرح مشكلة كل ملف.
promessa-local = كل شيء على حاسوبك
promessa-local-d = لا يُرسَل أي ملف إلى الإنترنت.
arq-adicione = أضف ملفًا واحدًا على الأقل للبدء.
arq-vamos-abrir = { $n ->
        [one] ملف واحد · سنفتحه للقراءة فقط.
        [two] ملفان · سنفتحهما للقراءة فقط.
       *[other] عدد الملفات: { $n } · سنفتحها للقراءة فقط.
    }
arq-sem-conserto = { $n ->
        [one] ملف واحد لا يمكن إصلاحه بعد في هذا الإصدار.
       *[other] عدد الملفات التي لا يمكن إصلاحها بعد في هذا الإصدار: { $n }.
    }
arq-examinar = فحص الملفات
arq-nada-encontrado = لم نجد أي ملف لفحصه: المجلد فارغ أو تعذّرت قراءته.
arq-erro-exame = تعذّر فحص الملفات: { $erro }

## شاشة التشخيص

diag-examinando = جارٍ فحص ملفاتك…
diag-consertar-todos = { $n ->
        [one] يمكن إصلاح الملف
        [two] يمكن إصلاح الملفين
       *[other] يمكن إصلاح جميع الملفات ({ $n })
    }
diag-consertar-alguns = يمكن إصلاح { $n } من أصل { $total } من الملفات
diag-saudaveis = { $n ->
        [one] الملف سليم
        [two] الملفان سليمان
       *[other] الملفات سليمة ({ $n })
    }
diag-nada = لم نجد محتوى يمكن إنقاذه
diag-lead = فحصنا كل ملف من الداخل كما يفعل البرنامج الأصلي. اختر ملفًا لترى ما هو تالف.
chip-sem-conserto = لا إصلاح بعد
chip-fila = في الانتظار
chip-examinando = قيد الفحص
chip-nao-leu = تعذّرت القراءة
diag-nada-gravado = حتى الآن قرأنا الملفات فقط. لم يُكتب أي شيء.
diag-sem-lugar = { $n ->
        [one] لا يمكن حفظ نسخة ملف واحد: المجلد بجانب الأصل لا يقبل الكتابة.
       *[other] لا يمكن حفظ نسخ { $n } ملفات: المجلد بجانب الأصول لا يقبل الكتابة.
    }
diag-reparar = { $n ->
        [one] إصلاح ملف واحد
        [two] إصلاح ملفين
       *[other] إصلاح الملفات ({ $n })
    }
painel-escolha = اختر ملفًا.
painel-proxima-versao = { $tipo }. إصلاح هذا النوع من الملفات يأتي في إصدار قادم.
painel-examinando = جارٍ فحص { $nome }…
painel-fila = في انتظار الفحص.
painel-erro = تعذّرت علينا قراءة هذا الملف: { $erro }
met-partes = الأجزاء المكتشفة
met-partes-h = في الملف
met-integras = السليمة
met-integras-h = تم التحقق منها
met-refazer = للإنشاء من جديد
met-problema = بها مشكلة
met-pecas = قطع
met-partes-u = أجزاء
met-dados = البيانات
met-ate-corte = حتى موضع الانقطاع
met-restou = ما تبقّى
met-recuperaveis = قابلة للاسترداد
dica-saudavel = هذا الملف لا يحتاج إلى إصلاح. إذا لم يُفتح، فقد تكون المشكلة في البرنامج المستخدم لفتحه (إصدار قديم، أو نقص في إحدى الإضافات).
partes-titulo = الأجزاء الداخلية (تفاصيل تقنية)
col-parte = الجزء
col-situacao = الحالة
col-tamanho = الحجم
col-obs = ملاحظة

## شاشة الإصلاح

tarefa-inicio = فتح الأصل للقراءة فقط وحفظ بصمته الرقمية (⁦SHA‑256⁩)
tarefa-diagnostico = العثور على كل جزء من الملف والتحقق منه
tarefa-reparo = تجميع النسخة المُصلَحة
tarefa-validacao = إعادة فتحها بقارئ مستقل
tarefa-fim = التحقق من أن الأصل لم يتغير
licao-inicio = حماية الأصل
licao-diagnostico = فحص الملف من الداخل
licao-reparo = تجميع النسخة المُصلَحة
licao-validacao = التحقق من أن النتيجة تُفتح
licao-fim = التحقق من الأصل
licao-trabalhando = جارٍ العمل
licao-preparando = جارٍ التحضير
rep-concluido = اكتمل الإصلاح
rep-reparando = جارٍ إصلاح { $nome }
rep-lead = نعمل على نسخة وبالترتيب: أولًا الأكثر أمانًا، ثم ما يتطلب إعادة بناء.
rep-acontecendo = ما يحدث الآن
rep-falhou = تعذّر الإصلاح
rep-abrindo = جارٍ فتح الملف.
mini-integra = جزء سليم
mini-aproveitada = جزء مقطوع أو به أخطاء، تمت الاستفادة منه
mini-refeita = قطعة أعاد ⁦Tessel Repair⁩ إنشاءها
fila-reparando = جارٍ الإصلاح…
fila-concluido = اكتمل · { $quanto }
rep-tempo = يستغرق عادةً أقل من دقيقة لكل ملف.
rep-ver-relatorio = عرض التقرير
fila-rotulo = قائمة انتظار الإصلاح
diario-rotulo = السجل التقني

## شاشة التقرير

rel-nada-salvo = تعذّر إنقاذ هذه الملفات.
rel-pronto = { $n ->
        [one] تم. أُصلح ملفك.
       *[other] تم. أُصلحت ملفاتك.
    }
rel-onde = { $n ->
        [one] توجد في مجلد { $pasta }، بجوار الأصل.
       *[other] توجد في مجلد { $pasta }، بجوار الأصول.
    }
rel-originais-iguais = بقيت الأصول كما كانت.
rel-completos = أُصلحت بالكامل
rel-em-parte = استُردّت جزئيًا
rel-sem-conserto = لا يمكن إصلاحها
rel-originais = الأصول
rel-intactos = سليمة
rel-atencao = تنبيه
rel-sha = تم التحقق بـ⁦SHA‑256⁩
rel-sha-n = تم التحقق من SHA-256 في { $n } من { $total }
rel-titulo = تقرير الإصلاح
rel-sem-conteudo = لا محتوى
rel-pasta = المجلد
rel-pasta-varias = { $pasta }، بجوار كل ملف أصلي
rel-verificacao = التحقق
rel-verificacao-v = أعاد قارئ مستقل فتحها
rel-originais-ok = لم تتغير (⁦SHA‑256⁩)
rel-originais-ver = راجع تقرير كل ملف
rel-versao = الإصدار
rel-versao-v = ⁦Tessel Repair⁩ { $versao } · تجريبي
rel-outros = إصلاح ملفات أخرى
rel-abrir-pasta = فتح مجلد { $pasta }
rel-falharam = فشل الإصلاح
rel-com-falhas = لم تنجح كل عمليات الإصلاح.
rel-nao-conferidos = فشل التحقق
rel-conferencia-falhou = لم تُفتح في القارئ المستقل
rel-conferencia-partes = قرأ القارئ المستقل { $ok } من { $total } من الأجزاء
rel-sem-pasta = لا يوجد: لم يُكتب شيء
rel-sem-verificacao = لا توجد نسخة للتحقق منها
rel-deixados = تُركت كما كانت
rel-saudavel = سليم، يبقى كما هو
rel-tipo-desconhecido = نوع غير معروف
erro-abrir = تعذّر فتح { $nome }: { $erro }

## الإصدار

lic-versao = الإصدار { $versao }
