#!/usr/bin/python3
"""Builds small sound zip packages for the zip engine's tests, with fixed timestamps.

Usage: pacotes.py OUTPUT_FOLDER

Writes docx, xlsx, pptx, odt, epub and plain zip packages (the Office ones in two part orders:
content types first and last), a streamed zip with data descriptors, a zip with duplicate
names, one with a code-page-437 name, and the text of a Word main part for the XML closer.
"""
import io
import os
import random
import sys
import warnings
import zipfile

DATA = (2024, 3, 9, 7, 5, 6)
OUT = sys.argv[1]
os.makedirs(OUT, exist_ok=True)
rng = random.Random(1234)

PALAVRAS = ("reparo arquivo dados zip parte conteudo texto tabela planilha documento apresentacao "
            "imagem capitulo paragrafo seguro original copia leitura indice cabecalho fluxo").split()


def frase(n):
    return " ".join(rng.choice(PALAVRAS) for _ in range(n))


def info(nome, metodo=zipfile.ZIP_DEFLATED):
    zi = zipfile.ZipInfo(nome, date_time=DATA)
    zi.compress_type = metodo
    zi.external_attr = 0o644 << 16
    return zi


def gravar(caminho, partes, **kw):
    with zipfile.ZipFile(caminho, "w", **kw) as z:
        for nome, dados, metodo in partes:
            z.writestr(info(nome, metodo), dados)


D = zipfile.ZIP_DEFLATED
S = zipfile.ZIP_STORED
NS_W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
NS_R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n'


def documento_word():
    corpo = []
    for i in range(400):
        texto = frase(12 + i % 9).replace("dados", "dados &amp; fatos")
        corpo.append(
            f'<w:p w:rsidR="00A1{i:04X}" w:rsidRDefault="00B2{i:04X}"><w:pPr><w:pStyle w:val="Normal"/>'
            f'<w:jc w:val="{"both" if i % 2 else "left"}"/></w:pPr>'
            f'<w:r><w:rPr><w:b/><w:lang w:val="pt-BR"/></w:rPr><w:t xml:space="preserve">{texto} </w:t></w:r>'
            f'<w:r><w:t>{i}</w:t></w:r></w:p>')
        if i % 50 == 7:
            corpo.append(f'<!-- marca {i}: a > b -->')
        if i % 90 == 3:
            corpo.append('<w:p><w:r><w:instrText><![CDATA[ PAGE \\* <MERGEFORMAT> ]]></w:instrText></w:r></w:p>')
        if i % 120 == 5:
            corpo.append('<?tessel instrucao="x > y"?>')
    return (DECL + f'<w:document xmlns:w="{NS_W}" xmlns:r="{NS_R}" '
            'xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" mc:Ignorable="w14">'
            '<w:body>' + "".join(corpo) +
            '<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:body></w:document>')


def png_minimo():
    import struct, zlib
    def bloco(tipo, dados):
        return struct.pack(">I", len(dados)) + tipo + dados + struct.pack(">I", zlib.crc32(tipo + dados))
    linhas = b"".join(b"\x00" + bytes(rng.randrange(256) for _ in range(3 * 64)) for _ in range(64))
    return (b"\x89PNG\r\n\x1a\n" + bloco(b"IHDR", struct.pack(">IIBBBBB", 64, 64, 8, 2, 0, 0, 0)) +
            bloco(b"IDAT", zlib.compress(linhas)) + bloco(b"IEND", b""))


def tipos(overrides):
    return (DECL + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            '<Default Extension="png" ContentType="image/png"/>' +
            "".join(f'<Override PartName="/{p}" ContentType="{t}"/>' for p, t in overrides) + '</Types>')


def rels(lista):
    return (DECL + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
            "".join(f'<Relationship Id="{i}" Type="{t}" Target="{a}"{extra}/>' for i, t, a, extra in lista) +
            '</Relationships>')


OOX = "application/vnd.openxmlformats-officedocument."
RT = NS_R + "/"
CORE = ('<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" '
        'xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>Teste</dc:title></cp:coreProperties>')
APP = ('<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">'
       '<Application>Tessel</Application></Properties>')
PACOTE_RELS = lambda principal: rels([
    ("rId1", RT + "officeDocument", principal, ""),
    ("rId2", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
     "docProps/core.xml", ""),
    ("rId3", RT + "extended-properties", "docProps/app.xml", "")])


def docx():
    doc = documento_word()
    with open(os.path.join(OUT, "document.xml"), "w", encoding="utf-8") as f:
        f.write(doc)
    return [
        ("word/document.xml", doc, D),
        ("word/_rels/document.xml.rels", rels([
            ("rId1", RT + "styles", "styles.xml", ""),
            ("rId2", RT + "image", "media/image%201.png", ""),
            ("rId3", RT + "hyperlink", "https://example.org/a?b=1&amp;c=2", ' TargetMode="External"'),
            ("rId4", RT + "customXml", "../customXml/item1.xml", "")]), D),
        ("word/styles.xml", DECL + f'<w:styles xmlns:w="{NS_W}"><w:style w:styleId="Normal"/></w:styles>', D),
        ("word/media/image 1.png", png_minimo(), S),
        ("customXml/item1.xml", DECL + "<dados>1</dados>", D),
        ("docProps/core.xml", DECL + CORE, D),
        ("docProps/app.xml", DECL + APP, D),
        ("_rels/.rels", PACOTE_RELS("word/document.xml"), D),
    ], tipos([("word/document.xml", OOX + "wordprocessingml.document.main+xml"),
              ("word/styles.xml", OOX + "wordprocessingml.styles+xml"),
              ("docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"),
              ("docProps/app.xml", OOX + "extended-properties+xml")])


def xlsx():
    ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
    def folha(n):
        linhas = "".join(f'<row r="{r}"><c r="A{r}" t="s"><v>{r % 3}</v></c><c r="B{r}"><v>{r * n}</v></c></row>'
                         for r in range(1, 300))
        return DECL + f'<worksheet xmlns="{ns}"><sheetData>{linhas}</sheetData></worksheet>'
    return [
        ("xl/workbook.xml", DECL + f'<workbook xmlns="{ns}" xmlns:r="{NS_R}"><sheets>'
         '<sheet name="Um" sheetId="1" r:id="rId1"/><sheet name="Dois" sheetId="2" r:id="rId2"/></sheets></workbook>', D),
        ("xl/_rels/workbook.xml.rels", rels([
            ("rId1", RT + "worksheet", "worksheets/sheet1.xml", ""),
            ("rId2", RT + "worksheet", "worksheets/sheet2.xml", ""),
            ("rId3", RT + "styles", "styles.xml", ""),
            ("rId4", RT + "sharedStrings", "sharedStrings.xml", "")]), D),
        ("xl/worksheets/sheet1.xml", folha(1), D),
        ("xl/worksheets/sheet2.xml", folha(2), D),
        ("xl/styles.xml", DECL + f'<styleSheet xmlns="{ns}"/>', D),
        ("xl/sharedStrings.xml", DECL + f'<sst xmlns="{ns}" count="3" uniqueCount="3"><si><t>a</t></si>'
         '<si><t>b</t></si><si><t>c</t></si></sst>', D),
        ("docProps/core.xml", DECL + CORE, D),
        ("docProps/app.xml", DECL + APP, D),
        ("_rels/.rels", PACOTE_RELS("xl/workbook.xml"), D),
    ], tipos([("xl/workbook.xml", OOX + "spreadsheetml.sheet.main+xml"),
              ("xl/worksheets/sheet1.xml", OOX + "spreadsheetml.worksheet+xml"),
              ("xl/worksheets/sheet2.xml", OOX + "spreadsheetml.worksheet+xml"),
              ("xl/styles.xml", OOX + "spreadsheetml.styles+xml"),
              ("xl/sharedStrings.xml", OOX + "spreadsheetml.sharedStrings+xml"),
              ("docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"),
              ("docProps/app.xml", OOX + "extended-properties+xml")])


def pptx():
    ns_p = "http://schemas.openxmlformats.org/presentationml/2006/main"
    ns_a = "http://schemas.openxmlformats.org/drawingml/2006/main"
    slide = (DECL + f'<p:sld xmlns:p="{ns_p}" xmlns:a="{ns_a}"><p:cSld><p:spTree>' +
             "".join(f'<p:sp><p:txBody><a:p><a:r><a:t>{frase(8)}</a:t></a:r></a:p></p:txBody></p:sp>'
                     for _ in range(40)) + '</p:spTree></p:cSld></p:sld>')
    return [
        ("ppt/presentation.xml", DECL + f'<p:presentation xmlns:p="{ns_p}" xmlns:r="{NS_R}">'
         '<p:sldIdLst><p:sldId id="256" r:id="rId2"/></p:sldIdLst></p:presentation>', D),
        ("ppt/_rels/presentation.xml.rels", rels([("rId2", RT + "slide", "slides/slide1.xml", "")]), D),
        ("ppt/slides/slide1.xml", slide, D),
        ("docProps/core.xml", DECL + CORE, D),
        ("docProps/app.xml", DECL + APP, D),
        ("_rels/.rels", PACOTE_RELS("ppt/presentation.xml"), D),
    ], tipos([("ppt/presentation.xml", OOX + "presentationml.presentation.main+xml"),
              ("ppt/slides/slide1.xml", OOX + "presentationml.slide+xml"),
              ("docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"),
              ("docProps/app.xml", OOX + "extended-properties+xml")])


def office(nome, fabrica):
    partes, ct = fabrica()
    gravar(os.path.join(OUT, nome + ".ct-primeiro." + nome.split("-")[0]),
           [("[Content_Types].xml", ct, D)] + partes)
    gravar(os.path.join(OUT, nome + ".ct-ultimo." + nome.split("-")[0]),
           partes + [("[Content_Types].xml", ct, D)])


office("docx", docx)
office("xlsx", xlsx)
office("pptx", pptx)


# A presentation of several slides, large enough for a 4 KiB block of another file to land in
# the middle of it.
def apresentacao():
    partes, ct = pptx()
    slide = dict((n, d) for n, d, _ in partes)["ppt/slides/slide1.xml"]
    lista = "".join(f'<p:sldId id="{256 + i}" r:id="rId{i + 2}"/>' for i in range(8))
    ns_p = "http://schemas.openxmlformats.org/presentationml/2006/main"
    novas = [("ppt/presentation.xml", DECL + f'<p:presentation xmlns:p="{ns_p}" xmlns:r="{NS_R}">'
              f'<p:sldIdLst>{lista}</p:sldIdLst></p:presentation>', D),
             ("ppt/_rels/presentation.xml.rels",
              rels([(f"rId{i + 2}", RT + "slide", f"slides/slide{i + 1}.xml", "") for i in range(8)]), D)]
    novas += [(f"ppt/slides/slide{i + 1}.xml", slide.replace("<a:t>", f"<a:t>{i} {frase(6)} "), D)
              for i in range(8)]
    resto = [p for p in partes if not p[0].startswith("ppt/")]
    tipos_slides = [(f"ppt/slides/slide{i + 1}.xml", OOX + "presentationml.slide+xml") for i in range(8)]
    ct = tipos([("ppt/presentation.xml", OOX + "presentationml.presentation.main+xml")] + tipos_slides +
               [("docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"),
                ("docProps/app.xml", OOX + "extended-properties+xml")])
    gravar(os.path.join(OUT, "apresentacao.pptx"), [("[Content_Types].xml", ct, D)] + novas + resto)


apresentacao()

ODF_NS = 'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"'
gravar(os.path.join(OUT, "texto.odt"), [
    ("mimetype", "application/vnd.oasis.opendocument.text", S),
    ("content.xml", DECL + f'<office:document-content {ODF_NS}><office:body><office:text>' +
     "".join(f"<text:p>{frase(10)}</text:p>" for _ in range(200)) +
     "</office:text></office:body></office:document-content>", D),
    ("styles.xml", DECL + f'<office:document-styles {ODF_NS}/>', D),
    ("META-INF/manifest.xml", DECL + '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0">'
     '<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/>'
     '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
     '<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>'
     '</manifest:manifest>', D),
])

gravar(os.path.join(OUT, "livro.epub"), [
    ("mimetype", "application/epub+zip", S),
    ("META-INF/container.xml", '<?xml version="1.0"?><container version="1.0" '
     'xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles>'
     '<rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/></rootfiles></container>', D),
    ("OEBPS/content.opf", '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0">'
     '<manifest><item id="c1" href="cap1.xhtml" media-type="application/xhtml+xml"/></manifest>'
     '<spine><itemref idref="c1"/></spine></package>', D),
    ("OEBPS/cap1.xhtml", '<?xml version="1.0"?><html xmlns="http://www.w3.org/1999/xhtml"><body>' +
     "".join(f"<p>{frase(15)}</p>" for _ in range(150)) + "</body></html>", D),
])

SIMPLES = [
    ("leia.txt", ("\n".join(frase(10) for _ in range(800))).encode(), D),
    ("dados/numeros.csv", ("\n".join(f"{i};{i * i}" for i in range(3000))).encode(), D),
    ("dados/guardado.bin", bytes(rng.randrange(256) for _ in range(6000)), S),
    ("dados/vazio.txt", b"", D),
]
gravar(os.path.join(OUT, "simples.zip"), SIMPLES)

# Streamed: written to a stream that cannot seek, so every entry has a data descriptor.
class SoEscrita(io.RawIOBase):
    def __init__(self):
        self.buf = bytearray()
    def writable(self):
        return True
    def write(self, b):
        self.buf += b
        return len(b)

fluxo = SoEscrita()
with zipfile.ZipFile(fluxo, "w") as z:
    for nome, dados, metodo in SIMPLES:
        with z.open(info(nome, metodo), "w") as f:
            f.write(dados)
with open(os.path.join(OUT, "descritores.zip"), "wb") as f:
    f.write(fluxo.buf)

# Two copies of one name: the later one is the newer.
with warnings.catch_warnings():
    warnings.simplefilter("ignore")
    gravar(os.path.join(OUT, "duplicado.zip"), [
        ("nota.txt", b"primeira versao\n" * 50, D),
        ("outro.txt", b"outro\n" * 50, D),
        ("nota.txt", b"segunda versao, mais nova\n" * 50, D),
    ])

# A name in code page 437 without the UTF-8 flag: "café.txt" written with byte 0x82 for "é".
buf = io.BytesIO()
gravar(buf, [("cafX.txt", b"cafe com leite\n" * 20, D), ("b.txt", b"bbb\n" * 20, D)])
cru = buf.getvalue().replace(b"cafX.txt", b"caf\x82.txt")
with open(os.path.join(OUT, "cp437.zip"), "wb") as f:
    f.write(cru)

# Made by the Info-ZIP command line (its extra fields differ between local and central headers):
# plain, encrypted with a password, and with zip64 records.
import subprocess
soltos = os.path.join(OUT, "soltos")
os.makedirs(os.path.join(soltos, "dados"), exist_ok=True)
for nome, dados, _ in SIMPLES:
    caminho = os.path.join(soltos, nome)
    with open(caminho, "wb") as f:
        f.write(dados)
    os.utime(caminho, (1710000000, 1710000000))
nomes = [n for n, _, _ in SIMPLES]
ambiente = dict(os.environ, TZ="UTC")
for saida, opcoes in (("cli.zip", []), ("senha.zip", ["-P", "segredo"]), ("zip64.zip", ["-fz"])):
    destino = os.path.join(OUT, saida)
    if os.path.exists(destino):
        os.remove(destino)
    subprocess.run(["zip", "-q", "-X"] + opcoes + [destino] + nomes, cwd=soltos, env=ambiente, check=True)
subprocess.run(["zip", "-q", os.path.join(OUT, "cli-extra.zip")] + nomes, cwd=soltos, env=ambiente, check=True)
