# Tessel Repair — الرسائل العربية (ar)؛ تحمل النصوص علامات الاتجاه بنفسها: U+2066…U+2069 حول المقاطع اللاتينية وU+200F حيث تحتاجها الجملة.
# اللغة المرجعية هي pt-BR: يجب أن يوجد هنا كل معرّف من pt-BR، بالمتغيرات نفسها.

## عام

arquivo = ملف
sufixo-reparado = مصلح
pasta-reparados = الملفات المصلحة
nada-aproveitavel = لا يوجد محتوى قابل للاستعادة
nada-aproveitavel-motivo = لا يوجد محتوى قابل للاستعادة. { $motivo }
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
val-achado-nao-abre = النسخة المصلحة لا تُفتح في القارئ المستقل: { $motivo }
val-achado-erro = القارئ المستقل يفتح النسخة المصلحة لكنه يُبلغ عن خطأ: { $motivo }
val-achado-partes = لا يقرأ القارئ المستقل بلا أخطاء سوى { $ok } من { $total } من أجزاء النسخة المصلحة.
val-achado-nada-lido = القارئ المستقل يفتح النسخة المصلحة لكنه لا يقرأ أيًّا من أجزائها.
val-achado-medida = القارئ المستقل لا يقرأ كاملًا في النسخة المصلحة إلا جزءًا مما يعلنه الملف من محتوى.
val-concl-nao-confirmado = استعادة جزئية: القارئ المستقل لا يؤكد أن النسخة المُصلحة كاملة.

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
erro-caminho-longo = المسار أطول مما يسمح به النظام: { $caminho }
erro-leitura-arquivo = خطأ في قراءة { $caminho }: { $erro }

## التقرير (ملف نصي)

rel-titulo = TESSEL REPAIR - تقرير الإصلاح
rel-original = الملف الأصلي
rel-tamanho = الحجم
rel-resultado = النتيجة
rel-situacao = الحالة
rel-sinal = لون الإشارة: { $cor }
rel-situacao-nao-abre = { $situacao }؛ النسخة لا تُفتح في القارئ المستقل
rel-situacao-erro = { $situacao }؛ أبلغ القارئ المستقل عن خطأ في النسخة
rel-situacao-partes = { $situacao }؛ لم يقرأ القارئ المستقل بلا أخطاء سوى { $ok } من { $total } من أجزاء النسخة
rel-situacao-nada-lido = { $situacao }؛ لم يقرأ القارئ المستقل أي جزء من النسخة
rel-partes = الأجزاء
rel-contagem = سليمة: { $integros }، بها أخطاء: { $com_erros }، جزئية: { $parciais }، مفقودة: { $perdidos }، لم تُفحص: { $nao_conferidos }، أُعيد بناؤها: { $refeitos }
rel-recuperado = المستعاد
rel-recuperado-tudo = ‏100% من المحتوى
rel-recuperado-cerca = نحو ⁦{ $pct }%⁩ من المحتوى
rel-recuperado-desconhecido = كل ما بقي في الملف (الحجم الأصلي للجزء المقطوع غير معروف)
rel-errado = المشكلات التي وُجدت
rel-partes-titulo = أجزاء الملف
rel-passos = خطوة بخطوة
resumo-nome = ملخص الإصلاح
resumo-titulo = TESSEL REPAIR - ملخص الإصلاح
resumo-arquivos = الملفات المعطاة: { $n }
resumo-completo = أُصلح
resumo-parcial = استُعيد جزئيًا
resumo-nao-conferido = النسخة غير مؤكَّدة
resumo-falhou = فشل الإصلاح
resumo-sem-conserto = لا يمكن إصلاحه
resumo-saudavel = سليم، تُرك كما هو
resumo-sem-motor = نوع لا يُصلَح بعد
resumo-desconhecido = نوع غير معروف
resumo-copia = النسخة: { $saida }

## محرك zip (مستندات Word وExcel وPowerPoint الحديثة، ODF، EPUB، zip)

zip-analisando = جارٍ تحليل { $tamanho } من البيانات.
zip-assinatura-ok = يبدأ الملف بتوقيع ⁦zip⁩ (⁦PK⁩).
zip-sem-assinatura = لا يبدأ الملف بتوقيع ⁦zip⁩. قد تكون بدايته تالفة؛ سأبحث عن الملفات الداخلية في بقيته.
zip-final-zerado-diario = نهاية الملف مملوءة بالأصفار ({ $tamanho }، أي ⁦{ $pct }%⁩ من الملف). يعني هذا عادةً أن الحفظ أو النسخ توقف قبل أن يكتمل.
zip-indice-ok = الفهرس في نهاية ملف ⁦zip⁩ سليم، وعدد الملفات المذكورة فيه { $n }.
zip-indice-danificado = الفهرس في نهاية ملف ⁦zip⁩ موجود لكنه تالف: عدد الملفات المذكورة فيه { $declaradas }، ولم أتمكن إلا من قراءة { $lidas }.
zip-indice-ausente = لم يُعثر على الفهرس في نهاية ملف ⁦zip⁩. لهذا يقول ⁦Windows⁩ وبرامج أخرى إن الملف تالف. سأعثر على كل ملف داخلي من ترويسته الخاصة.
zip-prefixo = توجد { $tamanho } من البيانات قبل ملف ⁦zip⁩ نفسه.
zip-anexo-pacote = بعد نهاية المستند، ابتداءً من البايت { $posicao }، توجد { $tamanho } من ملف آخر (حزمة ⁦{ $tipo }⁩). ليست جزءًا من المستند وتبقى خارج النسخة.
zip-preenchimento = بعد نهاية ملف ⁦zip⁩ توجد { $tamanho } من الأصفار لا تفعل سوى ملء آخر كتلة في القرص؛ وهذا ليس تلفًا.
zip-estranhos = في مقطع تالف بيانات من ملف آخر (حزمة ⁦{ $tipo }⁩؛ عدد ملفاتها الداخلية التي عُثر عليها: { $n }). ليست جزءًا من المستند وتبقى خارج النسخة.
zip-sem-nome = الملف { $n } في الفهرس (اسمه غير مقروء)
zip-obs-sem-nome = يعدّ الفهرس هذا الملف، لكن لم يعثر عليه الفهرس ولا الفحص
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
zip-peca-mimetype = نوع المستند الذي يأتي في بداية الملف
zip-peca-manifesto = قائمة أجزاء المستند
zip-refazer-peca = ‏{ $nome } مفقود أو تالف ({ $descricao }). من دونه يرفض ⁦Office⁩ الملف؛ سأعيد بناءه.
zip-obs-refeito = أُعيد بناؤه من الأجزاء التي عُثر عليها ({ $descricao })
zip-concl-saudavel = ملف ⁦zip⁩ سليم: { $total ->
    [one] ملف داخلي واحد ({ $total })، تم التحقق منه.
    [two] ملفان داخليان ({ $total })، تم التحقق منهما.
   *[other] عدد الملفات الداخلية { $total }، وتم التحقق منها كلها.
}
zip-concl-reparavel = يمكن إصلاحه بالكامل: عدد الملفات السليمة { $integros } من أصل { $total }؛ لا يلزم إلا إعادة بناء البنية.
zip-concl-parcial = استعادة جزئية: سليمة { $integros }، بها أخطاء { $com_erros }، جزئية { $parciais }، مفقودة { $perdidos } (نحو ⁦{ $pct }%⁩ من البيانات).
zip-concl-irrecuperavel = لم أجد أي محتوى قابل للاستعادة في هذا الملف.
zip-obs-trecho-sumiu = كانت البيانات في مقطع لم يعد موجودًا
zip-principal-perdido = فُقد { $nome }: إنه الجزء الذي يحمل محتوى المستند، لذا تخلو النسخة من هذا المحتوى.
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
zip-item-nota = ‏{ $nome }: { $obs }.
zip-obs-juntas = { $obs }؛ { $mais }
zip-obs-outro-nome = تحفظ الحزمة اسم هذا الملف مرتين وقد تلفت إحدى النسختين؛ والأخرى تقول «{ $nome }»
zip-validacao-ok = تم التحقق بقارئ مستقل: ملف ⁦zip⁩ يُفتح، و{ $total ->
    [one] ملفه الداخلي الوحيد ({ $total }) يُقرأ بلا أخطاء.
    [two] ملفاه الداخليان ({ $total }) يُقرآن بلا أخطاء.
   *[other] ملفاته الداخلية كلها ({ $total }) تُقرأ بلا أخطاء.
}
zip-validacao-parcial = ملف ⁦zip⁩ يُفتح، وعدد الملفات الداخلية المقروءة بلا أخطاء { $ok } من { $total }؛ أما البقية فتعذّرت قراءتها كاملة.
zip-validacao-falhou = لم يُفتح الملف المكتوب في القارئ المستقل: { $erro }
deflate-parou = توقف تدفق ⁦deflate⁩ عن التقدم
deflate-invalido = بيانات ⁦deflate⁩ غير صالحة: { $erro }
deflate-erro-distancia = يشير تكرار إلى ما قبل بداية البيانات
deflate-erro-bloco-guardado = طول كتلة غير مضغوطة تالف
deflate-erro-tipo-bloco = لكتلة مضغوطة نوع غير موجود
deflate-erro-tabela = جدول الرموز في إحدى الكتل تالف
deflate-erro-codigo = يوجد رمز غير موجود في جدول الكتلة
deflate-erro-dicionario = تطلب البيانات قاموسًا لا يأتي معها
deflate-erro-generico = البيانات المضغوطة تالفة
tamanho-desconhecido = حجم غير معروف
zip-obs-dados-de-outro = بيانات هذا الملف تقع داخل بيانات ملف آخر في الحزمة؛ لم يُنسخ
zip-sobrepostos = { $n ->
    [one] يشير ملف داخلي واحد ({ $n }) إلى بيانات ملف آخر؛ لم يُنسخ حتى لا تكبر النسخة بلا نهاية.
    [two] يشير ملفان داخليان ({ $n }) إلى بيانات ملفات أخرى؛ لم يُنسخا حتى لا تكبر النسخة بلا نهاية.
    [few] تشير { $n } ملفات داخلية إلى بيانات ملفات أخرى؛ لم تُنسخ حتى لا تكبر النسخة بلا نهاية.
   *[other] تشير ملفات داخلية إلى بيانات ملفات أخرى، وعددها { $n }؛ لم تُنسخ حتى لا تكبر النسخة بلا نهاية.
}
zip-bomba = تتمدد الحزمة إلى ما يتجاوز بكثير ما يمكن أن يحتويه ملف بهذا الحجم (قنبلة ضغط)؛ توقفت دون كتابة النسخة.

## محرك PDF

pdf-examinando = جارٍ فحص ملف ⁦PDF⁩ ‏({ $tamanho }).
pdf-cabecalho = عُثر على ترويسة ⁦PDF⁩ من الإصدار { $versao }.
pdf-bytes-antes = توجد { $n } بايت غريبة قبل بداية ملف ⁦PDF⁩.
pdf-sem-cabecalho = اختفت الترويسة ⁦"%PDF"⁩. سأبحث عن الكائنات على أي حال.
pdf-varredura = الفحص: عُثر على { $n } كائنًا في الملف، منها { $problemas } بها مشكلة.
pdf-criptografado = ملف ⁦PDF⁩ محمي (مشفّر). ستُحفظ البيانات كما هي دون فك ضغطها.
pdf-objeto-problema = الكائن { NUMBER($num, useGrouping: 0) }: { $obs }.
pdf-nada = لم أجد أي كائن ⁦PDF⁩ قابل للاستخدام في هذا الملف.
pdf-sem-paginas = وجدت كائنات متفرقة، لكن دون أي صفحة. لا يمكن تجميع ملف ⁦PDF⁩.
pdf-pagina = الصفحة { $n }
pdf-concl-nenhuma = لا يحتوي ملف ⁦PDF⁩ على أي صفحة قابلة للاستعادة.
pdf-concl-saudavel = { $total ->
    [one] ملف ⁦PDF⁩ سليم: صفحة واحدة ({ $total })، وتم التحقق من البنية.
    [two] ملف ⁦PDF⁩ سليم: صفحتان ({ $total })، وتم التحقق من البنية.
   *[other] ملف ⁦PDF⁩ سليم: عدد الصفحات { $total }، وتم التحقق من البنية.
}
pdf-concl-reparavel = { $total ->
    [one] يمكن إصلاحه بالكامل: الصفحة الوحيدة ({ $total }) سليمة، ولا يلزم إلا إعادة بناء البنية.
    [two] يمكن إصلاحه بالكامل: الصفحتان ({ $total }) سليمتان، ولا يلزم إلا إعادة بناء البنية.
   *[other] يمكن إصلاحه بالكامل: الصفحات كلها ({ $total }) سليمة، ولا يلزم إلا إعادة بناء البنية.
}
pdf-concl-parcial = استعادة جزئية: سليمة { $integras } من أصل { $total } صفحة، وبها أجزاء ناقصة { $parciais }، ومفقودة { $perdidas }.
pdf-sem-startxref = اختفت نهاية ملف ⁦PDF⁩ (لا يوجد ⁦"startxref"⁩): قُطع الملف أو لم يكتمل حفظه.
pdf-sem-eof = علامة النهاية ⁦"%%EOF"⁩ مفقودة.
pdf-xref-ilegivel = موضع الجدول في نهاية ملف ⁦PDF⁩ غير مقروء.
pdf-xref-fora = جدول المواضع ليس حيث يقول ملف ⁦PDF⁩ (البايت { $pos }).
pdf-xref-errada = جدول المواضع خاطئ: { $erradas } من أصل { $total } كائنًا ليست حيث يقول.
pdf-xref-ok = تم التحقق من جدول المواضع: { $n } كائنًا في مكانها الصحيح.
pdf-obs-fluxo-cortado = تدفق مقطوع: حُفظ { $salvos } من أصل { $total }
pdf-obs-dicionario = قاموس غير مقروء
pdf-obs-dicionario-resgatado = قاموس تالف: حُفظ ما زال مقروءًا منه
pdf-obs-fluxo-sobreposto = تدفق في وسطه بيانات أخرى كُتبت فوقه: حُفظ ما زال مقروءًا منه
pdf-obs-valor-ilegivel = قيمة غير مقروءة
pdf-obs-objeto-cortado = كائن مقطوع في منتصفه
pdf-pacote-nao-suportado = حزمة الكائنات { NUMBER($num, useGrouping: 0) } مضغوطة بطريقة غير مدعومة.
pdf-obs-pacote-cortado = كان داخل حزمة مضغوطة قُطعت
pdf-obs-pacote-danificado = كان داخل حزمة مضغوطة تالفة: قد تحتوي قيمته على أجزاء خاطئة
pdf-obs-valor-cortado = قيمة مقطوعة داخل الحزمة
pdf-pacotes = فُتحت { $pacotes } حزم كائنات مضغوطة: { $n } كائنًا.
pdf-catalogo-varredura = لا يشير المقطع الختامي إلى الفهرس؛ عثرت على الفهرس بالفحص.
pdf-catalogo-refeito = اختفى فهرس ملف ⁦PDF⁩؛ وأُعيد بناؤه.
pdf-arvore-refeita = كانت شجرة الصفحات مكسورة؛ وأُعيد بناؤها بالصفحات التي عُثر عليها ({ $n }).
pdf-obs-trocado-vazio = كائن مفقود، استُبدل بكائن فارغ
pdf-buracos = { $n ->
    [one] اختفى كائن واحد ({ $n }) مذكور في ملف ⁦PDF⁩ (نص أو صورة أو خط)؛ ووُضع مكانه كائن فارغ.
    [two] اختفى كائنان ({ $n }) مذكوران في ملف ⁦PDF⁩ (نص أو صور أو خطوط)؛ ووُضع مكانهما كائنان فارغان.
   *[other] اختفت كائنات مذكورة في ملف ⁦PDF⁩ عددها { $n } (نص أو صور أو خطوط)؛ ووُضعت مكانها كائنات فارغة.
}
pdf-obs-pagina-sumiu = اختفى كائن الصفحة
pdf-obs-conteudo-sumiu = اختفى محتوى الصفحة
pdf-obs-conteudo-parcial = فُقد جزء من محتوى الصفحة
pdf-vazio = الملف فارغ (⁦0⁩ بايت): لا يوجد ملف ⁦PDF⁩ لاستعادته.
pdf-nao-e-pdf = لا يبدو هذا ملف ⁦PDF⁩: ليس فيه الترويسة ⁦"%PDF"⁩ ولا أي كائن ⁦PDF⁩. ربما هو ملف من نوع آخر باسم خاطئ.
pdf-senha = ملف ⁦PDF⁩ محمي بكلمة مرور: بدونها لا يمكن قراءة محتواه ولا التحقق منه ولا إصلاحه. افتحه بكلمة المرور في البرنامج الذي أنشأه واحفظ نسخة غير محمية.
pdf-conteudo-danificado = تدفقات محتوى الصفحات التالفة: { $n }. احتُفظ بما لا يزال مقروءًا في كل منها.
pdf-conteudo-limite = صفحات محتواها أكبر من حد القراءة: { $n }. لم يُتحقق منها.
pdf-obs-conteudo-limite = محتوى يتجاوز حد القراءة؛ لم يُتحقق منه
pdf-concl-parcial-limite = استعادة جزئية: { $integras } من { $total } صفحة سليمة، و{ $parciais } تنقصها أجزاء، و{ $perdidas } مفقودة، و{ $alem } تتجاوز حد القراءة دون تحقق.
pdf-conferencia-sem-paginas = فتح القارئ النسخة لكنه لم يجد فيها أي صفحة
pdf-conferencia-referencias = الصفحة { $n } تذكر تدفقات محتوى أكثر من حد القراءة (⁦{ $limite }⁩)
pdf-conferencia-bytes = محتوى الصفحة { $n } يتجاوز حد القراءة بعد فك ضغطه
pdf-outro-documento = بعد نهاية ملف ⁦PDF⁩ هذا يوجد ملف ⁦PDF⁩ آخر كامل ملتصق به ({ $tamanho }). إنه ملف آخر: تُرك خارج النسخة.
pdf-recursos-danificados = صور أو خطوط أو بيانات أخرى تستخدمها الصفحات تالفة: { $n }. احتُفظ بما لا يزال مقروءًا في كل منها.
pdf-objetos-alheios = كائنات من ملف ⁦PDF⁩ آخر كُتبت في وسط هذا الملف: { $n }. ليست جزءًا منه وتُركت خارجه.

## محرك Office القديم (doc، xls، ppt، msg)

ole2-planilha-padrao = ورقة{ $n }
ole2-obs-setor-livre = تشير السلسلة إلى قطاع مُعلَّم بأنه فارغ
ole2-obs-voltas = السلسلة تدور في حلقة (قطاع مكرر)
ole2-obs-setor-fora = القطاع { NUMBER($setor, useGrouping: 0) } خارج الجدول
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
ole2-obs-continuacao = { $problema }؛ قُرئ على طول السلسلة إلى حيث تصل ثم من القطاعات التي تليها (قد تكون بعض المقاطع متبادلة)
ole2-entradas-perdidas = { $n ->
    [one] يذكر الدليل جزءًا واحدًا ({ $n }) لم يعد أي قطاع يحفظه؛ لقد فُقد.
    [two] يذكر الدليل جزأين ({ $n }) لم يعد أي قطاع يحفظهما؛ لقد فُقدا.
   *[other] عدد الأجزاء التي يذكرها الدليل ولم يعد أي قطاع يحفظها، فضاعت: { $n }.
}
ole2-parte-entrada = مدخل الدليل { NUMBER($id, useGrouping: 0) }
ole2-obs-entrada-perdida = لم يعد أي قطاع يحفظ مدخل الدليل هذا
ole2-nomes-consertados = { $n ->
    [one] كان اسم جزء واحد ({ $n }) تالفًا وقد أُصلح.
    [two] كان اسما جزأين ({ $n }) تالفين وقد أُصلحا.
   *[other] عدد أسماء الأجزاء التي كانت تالفة وأُصلحت: { $n }.
}
ole2-sem-principal = الجزء الرئيسي من المستند مفقود: لن تُظهر الحاوية وحدها شيئًا منه، لذلك بحثت عن المحتوى في بايتات الملف.
ole2-principal-danificado = الجزء الرئيسي "{ $nome }" تالف: المحتوى الموجود في بايتات الملف يعطي أكثر منه.
ole2-prefixo = توجد { $tamanho } من بيانات أخرى قبل بداية المستند؛ تُركت خارجًا.
ole2-protegido = المستند محمي بكلمة مرور: ما زالت النسخة تطلب كلمة المرور نفسها.
ole2-concl-protegido = المستند محمي بكلمة مرور: من دونها لا يمكن قراءة المحتوى المشفر ولا إنقاذه.
ole2-concl-outro-tipo = هذا الملف ليس مستند Office قديمًا: محتواه من نوع آخر ({ $tipo }).
ole2-concl-nao-conferido = جُمعت النسخة، لكن القارئ المستقل لم يقرأ منها إلا { $ok } من { $total } أجزاء.
ole2-obs-registros = سجلات المحتوى نفسه غير مترابطة: قد لا يعرض القارئ المستند
ole2-fat-achada = { $n ->
    [one] وجدت جزءًا واحدًا ({ $n }) من جدول القطاعات بالبحث في الملف كله.
    [two] وجدت جزأين ({ $n }) من جدول القطاعات بالبحث في الملف كله.
   *[other] عدد أجزاء جدول القطاعات التي وجدتها بالبحث في الملف كله: { $n }.
}
ole2-corte-mini = يقول الرأس إن الأجزاء الصغيرة تصل إلى { $valor } بايت، لكن مواضع الأجزاء تُظهر الحد 4096؛ استُخدم 4096.

## الصوت والفيديو (عام)

val-sem-trilha-audio = لا يوجد مسار صوتي
val-audio-ilegivel = تعذّرت قراءة أي مقطع من الصوت
parte-som = الصوت (من ⁦0:00⁩ إلى ⁦{ $fim }⁩)
audio-concl-parcial = يمكن إنقاذ ⁦{ $tempo }⁩ من الصوت.

## محرك WAV

wav-examinando = جارٍ فحص صوت ⁦WAV⁩ ({ $tamanho }).
wav-zerado = الملف كله أصفار: لا يوجد صوت لاستعادته.
wav-riff = بداية الملف («⁦RIFF/WAVE⁩») تالفة.
wav-tamanho-zerado = الحجم الكلي في الترويسة صفر (توقف التسجيل).
wav-tamanho-diferente = الحجم الكلي في الترويسة ({ $declarado }) لا يطابق الملف ({ $real }).
wav-lixo-entre-blocos = كانت هناك { $tamanho } من البيانات الغريبة بين الكتل؛ وتم تخطيها.
wav-formato-zerado = كتلة الصيغة مملوءة بالأصفار؛ سأفترض صيغة ⁦CD⁩ (⁦44.1 kHz⁩، 16 بت، ستيريو).
wav-formato-estragado = كتلة الصيغة تالفة (قيمها لا تصف صوتًا)؛ سأفترض صيغة ⁦CD⁩ (⁦44.1 kHz⁩، 16 بت، ستيريو).
wav-amostra-corrigida = كان حجم كل عيّنة في الترويسة خاطئًا؛ وتم تصحيحه.
wav-subformato-corrigido = كان نوع الصوت في الترويسة الموسّعة تالفًا؛ وتم تصحيحه.
wav-taxa-corrigida = معدل العيّنات وعدد البايتات في الثانية في الترويسة غير متطابقين؛ قُرئ الصوت بمعدل ⁦{ $taxa } Hz⁩.
wav-sem-formato = اختفت الكتلة التي تحدد صيغة الصوت؛ سأفترض صيغة ⁦CD⁩ (⁦44.1 kHz⁩، 16 بت، ستيريو).
wav-formato = الصيغة: ⁦{ $taxa } Hz⁩، { $bits } بت، { $canais ->
    [one] قناة واحدة ({ $canais })
    [two] قناتان ({ $canais })
    [few] { $canais } قنوات
   *[other] عدد القنوات: { $canais }
}⁦{ $pcm }⁩.
wav-sem-data = اختفت علامة كتلة الصوت؛ قُرئ الصوت ابتداءً من نهاية الترويسة.
wav-data-zerado = حجم الصوت في الترويسة صفر (توقف التسجيل).
wav-cortado = الملف مقطوع: تَعِد الترويسة بـ{ $prometido } من الصوت والموجود { $real }.
wav-sem-som = لا يوجد صوت مسجّل في هذا الملف.
wav-obs-faltam = ينقص نحو ⁦{ $tempo }⁩ من النهاية
wav-obs-presumido = صيغة مفترضة: إذا خرج الصوت مسرّعًا أو مشوّشًا فالأصل كان مختلفًا
wav-concl-saudavel = الصوت سليم: ⁦{ $tempo }⁩ من الصوت.
wav-concl-reparavel = يمكن إصلاحه بالكامل: ⁦{ $tempo }⁩ من الصوت، ولا يلزم إلا إعادة بناء الترويسة.
wav-sete-bits = فقدت كل بايتات الصوت أعلى بت فيها (نقل بـ 7 بتات): كل العينات مشوهة ولا يمكن إرجاعها.
wav-crlf = مرّ الصوت بنسخ في وضع النص حوّل كل LF إلى CR LF: ابتداءً من { $tempo } صارت العينات مزاحة ومشوهة.
wav-obs-sete-bits = كل العينات فقدت أعلى بت
wav-concl-sete-bits = تحتفظ النسخة بـ { $tempo } من الصوت، لكنه كله مشوه (نقل بـ 7 بتات): لم يبقَ شيء منه كما كان.
validacao-som-ok = تم التحقق بقارئ مستقل: الـ { $tempo } من الصوت تُفك دون أخطاء.
validacao-som-parcial = يُفتح الملف المُصلَح؛ { $ok } من أصل { $total } من الصوت تُفك دون أخطاء.
parte-som-trecho = الصوت (من ⁦{ $inicio }⁩ إلى ⁦{ $fim }⁩)
obs-quadros = { $n ->
    [one] إطار واحد ({ $n })
    [two] إطاران ({ $n })
    [few] { $n } إطارات
   *[other] عدد الإطارات: { $n }
}

## محرك MP3

mp3-examinando = جارٍ فحص موسيقى ⁦MP3⁩ ({ $tamanho }).
mp3-etiqueta-ok = الوسم الذي يحمل الاسم والفنان والغلاف سليم ({ $tamanho }).
mp3-etiqueta-ruim = الوسم في البداية (الاسم، الفنان، الغلاف) تالف ويربك المشغّلات؛ وستتم إزالته.
mp3-nada = لم أعثر على أي مقطع صوتي بصيغة ⁦MP3⁩ في هذا الملف.
mp3-concl-so-etiquetas = لا يحوي الملف سوى وسوم (الاسم والفنان والغلاف)، ولا يوجد فيه أي صوت ⁦MP3⁩.
mp3-concl-camada-reservada = تعلن إطارات الصوت في هذا الملف في ترويستها عن طبقة ⁦MPEG⁩ محجوزة (قيمة غير موجودة): لا يستطيع أي مشغّل فكّ ترميزها، ولا سبيل لمعرفة الطبقة الصحيحة.
mp3-lixo-antes = كانت هناك { $tamanho } من البيانات الغريبة قبل بداية الموسيقى.
mp3-comeco-zerado = بداية الملف مملوءة بالأصفار ({ $tamanho })، حيث كان الصوت: ضاع نحو { $tempo } من البداية.
mp3-preenchimento = بعد آخر إطار كان هناك { $tamanho } من الأصفار (حشو، وليس صوتًا)؛ أُزيلت.
mp3-formato = ⁦MPEG { $versao }⁩ الطبقة { $camada }، ⁦{ $taxa } Hz⁩.
mp3-trecho-estragado = مقطع تالف عند ⁦{ $tempo }⁩: يقفز الصوت فوق هذا الجزء ويستمر.
mp3-lixo-fora = ستُستبعد { $tamanho } من البيانات التالفة.
mp3-parte-estragados = مقاطع تالفة
mp3-parte-danificados = إطارات صوتية تالفة (محفوظة كما هي)
mp3-obs-sem-som = لا صوت قابل للاستخدام
mp3-parte-fim = نهاية الصوت المقطوعة
mp3-obs-fim-desconhecido = لا شيء في الملف يذكر طول الصوت
mp3-cortado = ينتهي الملف في منتصف إطار (نسخ أو تنزيل متوقف)؛ وقد تكون النهاية ناقصة.
mp3-concl-saudavel = الموسيقى سليمة: ⁦{ $tempo }⁩ من الصوت.
mp3-concl-reparavel = يمكن إصلاحها بالكامل: ⁦{ $tempo }⁩ من الصوت.
mp3-concl-parcial-trechos = يمكن إنقاذ ⁦{ $tempo }⁩ من الصوت؛ وتُستبعد المقاطع التالفة.
mp3-concl-parcial-final = يمكن إنقاذ ⁦{ $tempo }⁩ من الصوت؛ فقد قُطعت نهاية الملف.
mp3-duracao-corrigida = كانت المدة المسجلة في الملف خاطئة (كان المشغّل سيعرض وقتًا خاطئًا)؛ وتم تصحيحها.

## محرك MP4/MOV

mp4-lixo-entre = كانت هناك { $tamanho } من البيانات الغريبة بين أجزاء الفيديو؛ أُزيلت.
mp4-offsets-deslocados = عناوين العينات تُحسب من البداية الحقيقية للفيديو، بعد { $tamanho }؛ صُحِّحت في النسخة.
mp4-amostras-danificadas = في المسار { $nome } عدد { $n } من الإطارات بياناتها تالفة من الداخل (مصفّرة أو مستبدلة)؛ نُسخت كما هي وستظهر أو تُسمع بعيوب.
mp4-obs-danificadas = إطارات تالفة: { $ruins } من { $total }
mp4-concl-danificado = يمكن إنقاذ { $tempo } من الفيديو، لكن بعض الإطارات تالفة من الداخل وستظهر أو تُسمع بعيوب.
mp4-lixo-fim = في نهاية الملف { $tamanho } من البيانات الغريبة؛ أُزيلت.
mp4-outro-arquivo = يلي الفيديو ملف آخر ({ $tamanho }) أُلصق بنهايته؛ ليس جزءًا من الفيديو وقد استُبعد.
mp4-mdat-corrigido = كان حجم صندوق بيانات الفيديو خاطئًا (انقطع التسجيل)؛ صُحّح.
mp4-trilha-video = الصورة
mp4-trilha-som = الصوت
mp4-trilha-legenda = الترجمة
mp4-trilha-dados = البيانات
mp4-examinando = أفحص الفيديو ({ $tamanho }).
mp4-sem-mdat = لم أجد بيانات الفيديو (صندوق ⁦"mdat"⁩) في هذا الملف.
mp4-moov-cortado = فهرس الفيديو (صندوق ⁦"moov"⁩ الذي يوجد في النهاية) مقطوع.
mp4-moov-sumiu = فهرس الفيديو (صندوق ⁦"moov"⁩) مفقود. يحدث هذا عندما ينقطع التسجيل (البطارية، امتلاء البطاقة، انطفاء الهاتف).
mp4-parte-dados = بيانات الصورة والصوت
mp4-obs-sem-indice = الإطارات موجودة في الملف، لكن من دون الفهرس لا يمكن معرفة أين يبدأ كل منها
mp4-concl-sem-indice = بيانات الفيديو موجودة، لكن الفهرس مفقود. لإعادة بنائه يلزم فيديو مرجعي سُجّل بالجهاز نفسه وبالإعدادات نفسها؛ ستتوفر هذه الميزة في إصدار قادم.
mp4-moov-ilegivel = فهرس الفيديو غير قابل للقراءة.
mp4-obs-tabela-ilegivel = جدول الإطارات غير قابل للقراءة؛ نُسخ كما هو
mp4-parte-trilha = { $nome } (من ⁦0:00⁩ إلى ⁦{ $fim }⁩)
mp4-obs-quadros-faltam = { $boas } من أصل { $total } إطارًا؛ ينقص ⁦{ $tempo }⁩ من النهاية
mp4-cortado = الملف مقطوع: بعض الإطارات التي يسردها الفهرس ليست في الملف.
mp4-tabelas-incoerentes = جداول الإطارات في مسار { $nome } لا تتطابق فيما بينها (أحد الأعداد يَعِد بأكثر مما يحويه الجدول)؛ أُعيد بناؤها بالإطارات التي تصفها فعلًا فقط.
mp4-tabelas-desencontradas = جداول الإطارات في مسار { $nome } لا تتطابق فيما بينها: لا سبيل لمعرفة موضع كل إطار، فنُسخ المسار كما هو.
mp4-concl-saudavel = الفيديو سليم: مدته ⁦{ $tempo }⁩.
mp4-concl-reparavel = يمكن إصلاحه بالكامل: ⁦{ $tempo }⁩ من الفيديو.
mp4-concl-parcial = يمكن إنقاذ ⁦{ $tempo }⁩ من الفيديو، حتى الموضع الذي قُطع فيه الملف.
mp4-concl-parcial-trilha = يمكن إنقاذ ⁦{ $tempo }⁩ من الفيديو؛ فهرس أحد المسارات تالف فنُسخ ذلك المسار كما هو دون تحقق.
mp4-parte-fragmentos = { $n ->
    [one] مقطع فيديو واحد ({ $n })
   *[other] عدد مقاطع الفيديو: { $n }
}
mp4-fragmento-cortado = آخر مقطع من الفيديو مقطوع ولن يُضمّن (بضع ثوانٍ من النهاية).
mp4-fragmento-aparado = كان الجزء الأخير من الفيديو مقطوعًا؛ احتُفظ بالإطارات السليمة في الملف: { $boas } من أصل { $total }.
mp4-parte-ultimo = المقطع الأخير
mp4-obs-cortado = مقطوع
mp4-concl-frag-saudavel = الفيديو سليم: عدد المقاطع { $n }.
mp4-concl-frag-nada = لا يوجد أي مقطع كامل من الفيديو.
mp4-concl-nada-lido = تعذّرت قراءة أي مقطع من الفيديو: لا يوجد منه ما يمكن إنقاذه.
mp4-concl-frag-parcial = { $n ->
    [one] يمكن إنقاذ مقطع فيديو واحد ({ $n }).
   *[other] يمكن إنقاذ عدد من مقاطع الفيديو: { $n }.
}
val-mp4-sem-moov = لم يُعثر على فهرس الفيديو في النتيجة
val-mp4-moov-ilegivel = أصبح فهرس الفيديو غير قابل للقراءة
val-mp4-sem-quadros = لا يحتوي الفيديو على أي إطار
mp4-validacao-ok = تم التحقق بقارئ مستقل: الملف يُفتح وتُفك كل إطاراته ({ $n }) دون أخطاء.
mp4-validacao-parcial = الملف المُصلَح يُفتح؛ فُكّ { $ok } من أصل { $total } إطارًا دون أخطاء.

## الصور (عام)

val-imagem-sem-pixels = الصورة لا تحتوي على بكسلات
val-jpeg-linhas-alem-dos-dados = تعلن الصورة عن { $total } سطرًا، أكثر مما تتسع له بياناتها؛ قُرئت أول { $linhas } سطرًا فقط
dimensoes = ⁦{ $largura } x { $altura }⁩ بكسل
parte-imagem = صورة ({ $dims })
obs-linhas = { $linhas } من { $total } سطرًا
imagem-concl-saudavel = الصورة سليمة ({ $dims }).
imagem-concl-reparavel = يمكن إصلاح الصورة بالكامل ({ $dims }).
imagem-curta = لا يحوي الملف سوى { $tamanho }: وهذا أقل من أن يحتوي على صورة، فلا يوجد ما يمكن استرداده.

## محرك BMP

bmp-examinando = جارٍ فحص صورة ⁦BMP⁩ ({ $tamanho }).
bmp-cabecalho = ترويسة صورة ⁦BMP⁩ تالفة.
bmp-assinatura = كان التوقيع "⁦BM⁩" في البداية تالفًا؛ وقد صُحّح.
bmp-posicao = كان موضع البكسلات في الترويسة خاطئًا؛ وقد صُحّح.
bmp-cortada = قُطعت الصورة: { $linhas } من { $total } سطرًا موجودة في الملف؛ والباقي يبقى أسود.
bmp-tamanho = كان حجم الملف في الترويسة خاطئًا؛ وقد صُحّح.
bmp-planos = كان عدد مستويات اللون في الترويسة خاطئًا؛ وقد صُحّح.
bmp-rle-estragado = البيانات المضغوطة للصورة تالفة (تتجاوز سلسلة نهاية سطرها): تضيع البكسلات التي بعدها.
bmp-rle-incompleto = البيانات المضغوطة للصورة تالفة أو مقطوعة: أمكن قراءة { $linhas } من { $total } سطرًا فقط؛ ويأخذ الباقي أول لون في لوحة الألوان.
bmp-cores-demais = يقول الترويس إن الصورة تستخدم { $cores } لونًا، أكثر مما تسمح به { $bits } بت لكل بكسل؛ وقد صُحّح.
bmp-embutida = تحمل صورة ⁦BMP⁩ داخلها صورة ⁦JPEG⁩ أو ⁦PNG⁩ لا يفك ترميزها أي قارئ هنا؛ نُسخت كما هي دون تحقق.
bmp-concl-embutida = يمكن حفظ الملف كما هو، لكن تعذّر التحقق من الصورة ({ $dims }).
bmp-concl-parcial = يمكن إنقاذ جزء الصورة الموجود في الملف ({ $dims }).
bmp-dimensoes-invalidas = يذكر رأس صورة BMP أن مقاسها ⁦{ $largura } x { $altura }⁩ بكسل، وهي مقاسات مستحيلة؛ ومن دون المقاسات الصحيحة لا يمكن رسم الصورة.
bmp-compressao-invalida = يذكر رأس صورة BMP نوع ضغط غير موجود ({ NUMBER($codigo, useGrouping: 0) })؛ ومن دونه لا يمكن قراءة البكسلات.
bmp-bits-invalidos = يذكر رأس صورة BMP { $bits } بت لكل بكسل، وهي قيمة غير موجودة؛ ومن دونها لا يمكن قراءة البكسلات.
bmp-rle-bits = يشير رأس صورة BMP إلى ضغط بالتتابعات مع { $bits } بت لكل بكسل، وهو مزيج لا يقرؤه أي برنامج؛ ومن دونه لا يمكن قراءة البكسلات.
bmp-bits-sem-leitor = يشير رأس صورة BMP إلى { $bits } بت لكل بكسل، وهو تنسيق نادر لا تقرؤه برامج الصور؛ لا يمكن التحقق من البكسلات.
bmp-altura-impossivel = يذكر الرأس أن الصورة فيها { $total } سطرًا، لكن الملف لا يحوي بيانات حتى لسطر واحد كامل: التالف هو الرأس، ولم يبقَ شيء يمكن عرضه.
bmp-altura-corrigida = كان الرأس يذكر أن الصورة فيها { $total } سطرًا، لكن الملف لا يحوي سوى { $linhas }: التالف كان الرأس، وتم تصحيح الارتفاع.
bmp-crlf = مرّت الصورة بنقل في الوضع النصي أضاف بايتًا قبل كل فاصل أسطر وأزاح البكسلات؛ وقد أُزيلت { $tamanho } المُدرجة.
bmp-zeros-fim = أُزيل { $tamanho } من الأصفار بعد نهاية الصورة (حشو تركه القرص أو النسخ).
bmp-outro-arquivo = بعد نهاية الصورة توجد { $tamanho } من ملف آخر ليست جزءًا منها؛ وقد تُركت خارج النسخة.
bmp-bytes-inseridos = الملف أطول بمقدار { $tamanho } مما يذكره ترويسته: أُدرجت بايتات في موضع ما، والبكسلات بعده مُزاحة.
bmp-obs-deslocados = بكسلات مُزاحة بعد موضع غير معروف

## محرك GIF

gif-examinando = جارٍ فحص صورة ⁦GIF⁩ ({ $tamanho }).
gif-comeco = بداية صورة ⁦GIF⁩ تالفة.
gif-lixo-antes = كانت هناك { $tamanho } من البيانات الغريبة قبل بداية صورة ⁦GIF⁩؛ وقد تُركت خارج النسخة.
gif-parte-quadros = { $n ->
    [one] إطار كامل واحد ({ $n }) ({ $dims })
    [two] إطاران كاملان ({ $n }) ({ $dims })
    [few] { $n } إطارات كاملة ({ $dims })
   *[other] عدد الإطارات الكاملة: { $n } ({ $dims })
}
gif-parte-ultimo = الإطار الأخير
gif-obs-cortado = مقطوع: لا يظهر إلا الجزء العلوي
gif-lixo = توجد بيانات غريبة بعد الإطار الأخير؛ وقد أُزيلت.
gif-sem-fim = قُطعت الصورة وفقدت علامة النهاية.
gif-concl-nada = لم يمكن إنقاذ أي إطار من الصورة.
gif-concl-saudavel = { $n ->
    [one] الصورة سليمة ({ $dims }، إطار واحد: { $n }).
    [two] الصورة سليمة ({ $dims }، إطاران: { $n }).
    [few] الصورة سليمة ({ $dims }، { $n } إطارات).
   *[other] الصورة سليمة ({ $dims }، عدد الإطارات: { $n }).
}
gif-concl-reparavel = { $n ->
    [one] يمكن إصلاحها بالكامل ({ $dims }، إطار واحد: { $n }).
    [two] يمكن إصلاحها بالكامل ({ $dims }، إطاران: { $n }).
    [few] يمكن إصلاحها بالكامل ({ $dims }، { $n } إطارات).
   *[other] يمكن إصلاحها بالكامل ({ $dims }، عدد الإطارات: { $n }).
}
gif-concl-parcial = { $n ->
    [one] يمكن إنقاذ إطار كامل واحد ({ $n }) وجزء من الأخير.
    [two] يمكن إنقاذ إطارين كاملين ({ $n }) وجزء من الأخير.
    [few] يمكن إنقاذ { $n } إطارات كاملة وجزء من الأخير.
   *[other] يمكن إنقاذ عدد من الإطارات الكاملة ({ $n }) وجزء من الأخير.
}
gif-quadro-descartado = قُطع الإطار الأخير في وقت مبكر جدًا فتعذّر إنقاذه وتم استبعاده.
gif-parte-estragados = إطارات بياناتها تالفة: { $n }
gif-obs-estragados = أُنقذت إلى حيث أمكنت قراءتها؛ والباقي فارغ
gif-quadros-estragados = بيانات بعض الإطارات تالفة في وسطها (عدد الإطارات: { $n })؛ أُنقذ كل منها إلى حيث أمكنت قراءته وتُرك الباقي فارغًا.
gif-quadros-perdidos = بعض الإطارات تالفة من بدايتها فتم استبعادها (عدد الإطارات: { $n }).
gif-concl-estragados = يمكن إنقاذ الصورة لكن ليس كاملة (الإطارات الكاملة: { $n }؛ الإطارات التالفة: { $estragados }).
gif-quadros-nao-conferidos = لم يُفك ترميز إطارات كبيرة وعالية الضغط في هذا الفحص (عدد الإطارات: { $n })؛ ويقرؤها تحقق الإصلاح كاملة.
gif-tela-vazia = تعلن الصورة عن شاشة بلا عرض أو بلا ارتفاع: لا يعرض أي برنامج إطاراتها.
gif-concl-tela-vazia = حُفظت الإطارات (الإطارات: { $n })، لكن شاشة الصورة بلا حجم ولا تعرضها البرامج.
gif-tela-refeita = كانت بداية الصورة (حجم الشاشة واللوحة العامة) مصفَّرة؛ أُعيد بناء الشاشة بحجم { $dims } انطلاقًا من الإطارات، التي تحمل لوحاتها الخاصة.
gif-tela-refeita-cinza = كانت بداية الصورة (حجم الشاشة واللوحة العامة) مصفَّرة؛ أُعيد بناء الشاشة بحجم { $dims } انطلاقًا من الإطارات، وتظهر الإطارات التي لا لوحة خاصة لها بدرجات الرمادي.
gif-concl-tela-refeita = حُفظت الإطارات (الإطارات: { $n }) على شاشة أُعيد بناؤها ({ $dims })، لكن بداية الصورة فُقدت.
gif-obs-descartado = قُطع مبكرًا جدًا: تُرك خارج النسخة
gif-concl-perdido-no-corte = يمكن حفظ الإطارات السليمة (الإطارات: { $n }؛ { $dims })، لكن الصورة مقطوعة وفُقد الإطار التالي.
gif-concl-sem-fim = يمكن حفظ الإطارات الموجودة في الملف (الإطارات: { $n }؛ { $dims })، لكن الصورة مقطوعة: ما كان بعدها، وربما إطارات أخرى، فُقد.

## محرك PNG

png-examinando = جارٍ فحص صورة ⁦PNG⁩ ({ $tamanho }).
png-modo-texto = غيّر نقلٌ في الوضع النصي التوقيعَ في البداية؛ قد تكون أجزاء أخرى من الصورة قد تغيّرت.
png-assinatura = التوقيع في بداية الصورة تالف.
png-lixo = تم تخطي { $tamanho } من البيانات الغريبة بين الكتل.
png-bloco-opcional = الكتلة الاختيارية "⁦{ $bloco }⁩" تالفة، وأُزيلت.
png-crc = { $n ->
    [one] كتلة واحدة ({ $n }) رمز التحقق (⁦CRC⁩) فيها خاطئ؛ كثير من البرامج ترفض الصورة بسبب ذلك.
    [two] كتلتان ({ $n }) رمز التحقق (⁦CRC⁩) فيهما خاطئ؛ كثير من البرامج ترفض الصورة بسبب ذلك.
    [few] { $n } كتل رمز التحقق (⁦CRC⁩) فيها خاطئ؛ كثير من البرامج ترفض الصورة بسبب ذلك.
   *[other] عدد الكتل التي رمز التحقق (⁦CRC⁩) فيها خاطئ: { $n }؛ كثير من البرامج ترفض الصورة بسبب ذلك.
}
png-sem-ihdr = الكتلة التي تحدد حجم الصورة وألوانها (⁦IHDR⁩) مفقودة.
png-concl-sem-ihdr = من دون الترويسة لا يمكن معرفة كيفية رسم الصورة.
png-ihdr-invalido = الكتلة التي تحدد حجم الصورة وألوانها (⁦IHDR⁩) تحمل قيمًا لا يمكن أن تكون لأي صورة ⁦PNG⁩.
png-paleta-a-mais = كانت هناك لوحة ألوان (⁦PLTE⁩) زائدة أو في غير موضعها، ترفضها البرامج؛ وقد أُزيلت.
png-bloco-critico = تقول الكتلة ⁦{ $bloco }⁩ إنها ضرورية، لكن لا يعرفها أي برنامج وترفض كل البرامج الصورة بسببها؛ وقد أُزيلت.
png-concl-sem-paleta = من دون لوحة الألوان لا يمكن معرفة ألوان الصورة.
png-sem-paleta = الصورة مكوّنة من ألوان لوحة ألوان، لكن لوحة الألوان (⁦PLTE⁩) مفقودة أو تالفة.
png-sem-pixels = الصورة لا تحتوي على بيانات بكسلات.
png-sem-fim = علامة نهاية الصورة مفقودة (الملف مقطوع).
png-estragado-comeco = بيانات الصورة تالفة منذ البداية؛ لم يُقرأ منها شيء يُذكر.
png-concl-nada = لم يبقَ أي جزء مرئي من الصورة.
png-cortada = قُطعت الصورة: نحو { $linhas } من { $total } سطرًا موجودة في الملف؛ والباقي يبقى أسود أو شفافًا.
png-fim-comprimido = البيانات المضغوطة لا تنتهي كما ينبغي، لكن كل البكسلات موجودة.
png-dados-estragados = بيانات الصورة تالفة (فحص إحدى الكتل لا يتطابق): وحدها أول { $linhas } من { $total } سطرًا موثوقة؛ وقد تظهر السطور التي تحتها مشوشة أو سوداء.
png-dimensoes-corrigidas = لم تكن الأبعاد في الترويسة تطابق بيانات الصورة؛ صُحّحت إلى { $dims }.
png-concl-parcial = يمكن إنقاذ الجزء العلوي من الصورة ({ $dims }).
png-zeros-fim = أُزيل { $tamanho } من الأصفار بعد نهاية الصورة (حشو تركه القرص أو النسخ).
png-outro-arquivo = بعد نهاية الصورة توجد { $tamanho } من ملف آخر ({ $tipo }) ليست جزءًا منها؛ وقد تُركت خارج النسخة.
png-dados-depois = كانت هناك { $tamanho } من البيانات الغريبة بعد نهاية الصورة؛ وقد تُركت خارج النسخة.
png-quadros-perdidos = إطارات الحركة السليمة في الملف: { $n } من { $total }؛ أما البقية فقد فُقدت (ملف مقطوع أو تالف) وتُركت خارج النسخة.
png-parte-animacao = حركة ({ $dims })
png-obs-quadros = { $n } من { $total } إطارات
png-concl-quadros = يمكن حفظ { $n } من { $total } إطارات الحركة ({ $dims }).

## محرك JPEG

jpeg-bloco-exif = معلومات الكاميرا (⁦EXIF⁩)
jpeg-bloco-jfif = ترويسة ⁦JFIF⁩
jpeg-bloco-icc = ملف تعريف الألوان
jpeg-bloco-photoshop = معلومات ⁦Photoshop⁩
jpeg-bloco-comentario = تعليق
jpeg-bloco-app = بيانات إضافية ⁦APP{ $n }⁩
jpeg-bloco-outro = الكتلة ⁦{ $codigo }⁩
jpeg-examinando = جارٍ فحص صورة ⁦JPEG⁩ ({ $tamanho }).
jpeg-sem-comeco = اختفت بداية الصورة (الجداول التي تبيّن كيفية فك ترميزها). لإعادة بنائها يلزم صورة مرجعية من الكاميرا نفسها؛ وستأتي هذه الميزة في إصدار قادم.
jpeg-concl-sem-comeco = لم أعثر على بداية الصورة في هذا الملف.
jpeg-lixo-antes = كانت هناك { $tamanho } من البيانات الغريبة قبل بداية الصورة.
jpeg-lixo-pulado = تم تخطي { $tamanho } من البيانات الغريبة.
jpeg-bloco-estragado = كتلة { $bloco } تالفة وتجعل كثيرًا من البرامج ترفض الصورة؛ وقد أُزيلت.
jpeg-obs-retirado = تالفة، أُزيلت
jpeg-sem-tabelas = الجداول التي تبيّن كيفية فك ترميز الصورة مفقودة. لإعادة بنائها يلزم صورة مرجعية من الكاميرا نفسها؛ وستأتي هذه الميزة في إصدار قادم.
jpeg-concl-sem-tabelas = لا يمكن فك ترميز الصورة من دون جداول البداية.
jpeg-sem-varredura = تحتوي الصورة على جداولها ورأسها، لكن لا توجد بعدها بيانات صورة.
jpeg-concl-sem-varredura = لا توجد صورة لحفظها: تنتهي الصورة قبل بيانات الصورة.
jpeg-sem-huffman = الصورة لا تحمل جداول ⁦Huffman⁩ خاصة بها (أمر شائع في كاميرات الفيديو).
jpeg-zeros-fim = أُزيلت { $tamanho } من الأصفار بعد نهاية الصورة.
jpeg-cortada = قُطعت الصورة (نسخ متوقف): قد يظهر الجزء السفلي رماديًا.
parte-foto = صورة فوتوغرافية ({ $dims })
jpeg-obs-baixo = الجزء السفلي مفقود
jpeg-concl-saudavel = الصورة سليمة ({ $dims }).
jpeg-concl-reparavel = يمكن إصلاح الصورة بالكامل ({ $dims }).
jpeg-concl-parcial = يمكن إنقاذ الجزء العلوي من الصورة ({ $dims }).
jpeg-huffman-estragada = أحد جداول هوفمان (التي تحدد طريقة فك ترميز الصورة) تالف؛ وقد استُبدل بالجدول القياسي، وقد تظهر الصورة بألوان أو أشكال خاطئة.
jpeg-obs-huffman = فُك ترميزها بالجدول القياسي
jpeg-concl-huffman = يمكن فتح الصورة بالجدول القياسي بدلًا من التالف، لكنها قد تظهر بألوان أو أشكال خاطئة ({ $dims }).
jpeg-quantizacao-padrao = كان أحد جداول التكميم (التي تحدد شدة كل تفصيل ولون في الصورة) مصفَّرًا أو مفقودًا؛ وُضع الجدول القياسي مكانه، فصارت ألوان الصورة وتباينها تقريبية.
jpeg-obs-quantizacao = ألوان تقريبية (الجدول القياسي)
jpeg-concl-quantizacao = يمكن فتح الصورة بالجدول القياسي بدلًا من المفقود، لكن ألوانها وتباينها تقريبية ({ $dims }).
jpeg-segmento-estragado = الكتلة { $codigo } في الصورة تالفة ولا يقرأ أي برنامج ما بعدها؛ حُفظت الصورة حتى ذلك الموضع.
jpeg-varredura-zeros = مقطع من الأصفار حجمه { $tamanho } في وسط بيانات الصورة: ضاع هذا الجزء من الصورة وقد يظهر ضبابيًا أو مُزاحًا أو رماديًا.
jpeg-reinicio-fora-de-ordem = علامات إعادة البدء في بيانات الصورة ليست بترتيبها (ضاع مقطع أو تلف): قد يظهر جزء من الصورة مُزاحًا أو رماديًا.
jpeg-varredura-estragada = بيانات الصورة تالفة في مقطع لا يستطيع فك الترميز قراءته جيدًا: قد يظهر ذلك الجزء من الصورة ضبابيًا أو مُزاحًا أو بألوان خاطئة.
jpeg-obs-varredura = مقطع تالف
jpeg-concl-varredura = يمكن فتح الصورة، لكن مقطعًا منها تالف وقد يظهر ضبابيًا أو مُزاحًا أو رماديًا ({ $dims }).

## محرك النصوص (txt، csv، json، xml، html، rtf...)

texto-examinando = جارٍ فحص النص ({ $tamanho }).
texto-utf16 = النص بترميز ⁦UTF-16⁩؛ تخرج النتيجة بترميز ⁦UTF-8⁩ الذي تقرؤه كل البرامج.
texto-zeros = { $n ->
    [one] أُزيل مقطع واحد مملوء بالأصفار ({ $n })، مجموعه { $tamanho } (عطل في القرص أو كتابة انقطعت).
   *[other] أُزيلت مقاطع مملوءة بالأصفار عددها { $n }، مجموعها { $tamanho } (عطل في القرص أو كتابة انقطعت).
}
texto-latin1-misturado = { $n ->
    [one] حُوِّل حرف مُشكَّل واحد ({ $n }) بترميز آخر (⁦Latin-1⁩) وسط نص ⁦UTF-8⁩.
   *[other] حُوِّلت أحرف مُشكَّلة بترميز آخر (⁦Latin-1⁩) وسط نص ⁦UTF-8⁩، عددها { $n }.
}
texto-latin1 = النص بترميز ⁦Latin-1 (Windows-1252)⁩، وهو شائع في الأنظمة القديمة.
texto-json-fechado = قُطع ملف ⁦JSON⁩ في منتصفه؛ أُغلقت القوائم والكائنات المفتوحة.
texto-json-erros = في ملف ⁦JSON⁩ خطأ لا يمكن تصحيحه تلقائيًا، في السطر { $linha }، العمود { $coluna }.
texto-xml-erros = في ملف ⁦XML⁩ خطأ لا يمكن تصحيحه تلقائيًا، في السطر { $linha }، العمود { $coluna }.
texto-rtf-erros = في ملف ⁦RTF⁩ خطأ لا يمكن إصلاحه تلقائيًا، في السطر { $linha }، العمود { $coluna }.
texto-json-vazio = قُطع ملف ⁦JSON⁩ قبل أول قيمة كاملة فيه؛ لم تبقَ أي بيانات لحفظها.
texto-xml-fechado = قُطع الملف في منتصفه؛ أُغلقت الوسوم المفتوحة.
texto-rtf-fechado = قُطع ملف ⁦RTF⁩ في منتصفه؛ أُغلق كي يفتحه ⁦Word⁩.
texto-linhas = { $n ->
    [one] سطر واحد ({ $n })
    [two] سطران
    [few] { $n } أسطر
   *[other] { $n } سطرًا
}
texto-parte = النص ({ $linhas })
texto-obs-final = لا يعود الجزء الأخير الذي قُطع
texto-obs-erro = خطأ في السطر { $linha }، العمود { $coluna }
texto-concl-nada = لا يحتوي الملف على نص قابل للاستفادة.
texto-concl-saudavel = الملف سليم ({ $linhas }).
texto-concl-reparavel = يمكن إصلاحه بالكامل ({ $linhas }).
texto-concl-parcial = يمكن حفظ النص حتى الموضع الذي قُطع عنده ({ $linhas }).
texto-concl-erros = حُفظ النص كاملًا ({ $linhas })، لكن فيه خطأ في السطر { $linha }، العمود { $coluna }، وقد ترفض البرامج الملف.
texto-utf16-mantido = النص بترميز ⁦UTF-16⁩ مع علامة ترتيب البايتات، وتقرؤه البرامج؛ يبقى كما هو.
texto-lixo-inicio = أُزيلت بايتات غريبة قبل بداية النص، مجموعها { $tamanho }.
texto-lixo-fim = قُطع النص وتلته بايتات غريبة مجموعها { $tamanho }، وقد أُزيلت.
texto-estragos = { $n ->
    [one] أُزيل مقطع واحد أفسدته بايتات غريبة ({ $n })، حجمه { $tamanho }؛ لا يعود النص الذي كان فيه.
   *[other] أُزيلت مقاطع أفسدتها بايتات غريبة عددها { $n }، مجموعها { $tamanho }؛ لا يعود النص الذي كان فيها.
}
texto-obs-estragos = أُزيلت المقاطع التالفة ولا تعود
texto-utf16-soltos = { $n ->
    [one] بايت شارد واحد ({ $n }) داخل ⁦UTF-16⁩ (وضعه هناك نقلٌ أو القرص) أخلّ بمحاذاة النص؛ أُزيل وعاد النص الذي يليه إلى محاذاته.
   *[other] بايتات شاردة عددها { $n } داخل ⁦UTF-16⁩ (وضعها هناك نقلٌ أو القرص) أخلّت بمحاذاة النص؛ أُزيلت وعاد النص الذي يليها إلى محاذاته.
}
texto-sete-bits = مرّ النص بنقل بسبع بتات مسح أعلى بت في كل بايت: الحروف خارج ⁦ASCII⁩ (الحروف المشكولة وغيرها) صارت خاطئة ولا تعود.
texto-concl-estragos = يمكن حفظ النص ما عدا المقاطع التالفة ({ $linhas }).
texto-latin1-convertido = كان ينبغي أن يكون النص بترميز ⁦UTF-8⁩ لكنه بترميز ⁦Latin-1 (Windows-1252)⁩؛ حُوِّل إلى ⁦UTF-8⁩.
texto-codificacao = النص بترميز { $codificacao } السابق لـ⁦Unicode⁩ والشائع في الأنظمة القديمة؛ قُرئ به.
texto-codificacao-convertida = كان ينبغي أن يكون النص بترميز ⁦UTF-8⁩ لكنه بترميز { $codificacao }؛ حُوِّل إلى ⁦UTF-8⁩.
texto-utf16-sem-marca = النص بترميز ⁦UTF-16⁩ بلا علامة ترتيب البايتات، وتقرؤه البرامج؛ يبقى كما هو.
texto-enchimento = أُزيل { $tamanho } من الأصفار بعد نهاية النص (حشو القرص)؛ النص كامل.
texto-rtf-cabecalho = فُقدت بداية ملف ⁦RTF⁩؛ أُعطيت النسخة ترويسة جديدة (صفحة الرموز { NUMBER($pagina, useGrouping: 0) }) لتفتحها البرامج.
val-rtf-chaves = أقواس معقوصة مفتوحة في ⁦RTF⁩
val-rtf-inicio = لا يبدأ ملف ⁦RTF⁩ بترويسة ⁦RTF⁩
val-xml-erro = لا يُفتح ملف ⁦XML⁩: { $erro } (السطر { $linha }، العمود { $coluna })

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
original-sumiu = لم يعد الأصل موجودًا في { $caminho }: حُذف أو نُقل أثناء العمل.
nao-foi-possivel-reparar = تعذّر الإصلاح: { $erro }
relatorio-falhou = تعذّر حفظ التقرير: { $erro }
erro-criar-pasta = تعذّر إنشاء المجلد { $caminho } ({ $erro })
erro-gravar-copia = تعذّر حفظ النسخة المصلحة { $caminho } ({ $erro })
erro-no-arquivo = { $caminho } ({ $erro })
motivo-somente-leitura = القرص للقراءة فقط
motivo-sem-espaco = لم تعد هناك مساحة فارغة على القرص
motivo-sem-permissao = لا توجد صلاحية للكتابة هناك
motivo-nome-ocupado = يوجد بالفعل عنصر بهذا الاسم ليس مجلدًا
motivo-sistema = رفض النظام العملية (الخطأ { NUMBER($numero, useGrouping: 0) })
pasta-nao-gravavel = لا يمكن حفظ النسخة المصلحة في { $caminho }: { $motivo }.
# يوضع التقرير بجانب النسخة المصلحة، مثلًا: صورة (مصلح).jpg - تقرير.txt
nome-relatorio = تقرير
nome-encurtado = كان الاسم أطول من حد نظام الملفات البالغ 255 بايت، فتم تقصيره: { $nome }

## مراحل السجل (التقرير)

etapa-inicio = البدء
etapa-diagnostico = التشخيص
etapa-reparo = الإصلاح
etapa-validacao = التحقق
etapa-fim = الانتهاء
etapa-extracao = الاستخراج
