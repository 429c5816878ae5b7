#!/usr/bin/python3
"""The damage sweep: no copy is called sound or repaired that its check or a reader refuses.

    varredura_danos.py TESSEL_COMANDO PASTA_OLE2

Each engine's sound sample from um_de_cada.py (PASTA_OLE2 holds the LibreOffice spreadsheet the
legacy Office tests make, made there when missing) is damaged the ways files are damaged: a block
zeroed at several places, bytes flipped, cut at several points, junk before the start, and the
damage um_de_cada.py gives it, and also bytes deleted or inserted mid-file, a sector replaced by
another of the same file, bursts, bit-rot, two sections swapped, a cut followed by junk and a few
junk bytes before the start; and left sound. Each damaged file is repaired by the headless
driver, and:
- the sound sample is called Saudavel;
- no copy holds less than the damaged file, where its engine says how to measure it (NUNCA_MENOS);
- no run crashes or trips a sanitizer, and the original is left as it was;
- every answer that calls its copy Saudavel or Reparavel has a check that opened the copy and
  read every part it counted (and some part, when the diagnosis lists parts), and the reference
  reader of um_de_cada.py accepts the copy;
- every answer's report says the answer's verdict on its "Situação" line, with what the check
  found when it did not confirm the copy, and its journal file holds the answer's entries.
Exits 1 and lists what broke a rule; cases known to fail are listed in CONHECIDAS, each with
what is wrong with the copy, and reported apart.
"""
import concurrent.futures
import hashlib
import json
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(AQUI)))
sys.path.insert(0, AQUI)
import um_de_cada  # noqa: E402  (the sound samples and the reference readers)

VERDES = ('Saudavel', 'Reparavel')
# The report's labels in pt-BR, the language the driver runs in here.
ROTULOS = {'Saudavel': 'Saudável', 'Reparavel': 'Reparável',
           'ParcialmenteRecuperavel': 'Recuperação parcial', 'Irrecuperavel': 'Sem conserto'}


# Damage. Each takes the sound bytes and gives the damaged ones, the same on every run.

def zerar(fracao):
    def dano(dados):
        tamanho = min(512, max(16, len(dados) // 32))
        inicio = min(int(len(dados) * fracao), len(dados) - tamanho)
        return dados[:inicio] + bytes(tamanho) + dados[inicio + tamanho:]
    return dano


def trocar(dados):
    """Eight bytes inverted at places spread over the file past its first bytes."""
    g = random.Random(len(dados))
    alterados = bytearray(dados)
    for _ in range(8):
        alterados[g.randrange(min(64, len(dados) // 2), len(dados))] ^= 0xFF
    return bytes(alterados)


def cortar(fracao):
    return lambda dados: dados[:int(len(dados) * fracao)]


def com_lixo_na_frente(dados):
    """What a saved HTTP reply or a recovery tool can leave before the start."""
    return random.Random(11).randbytes(3000) + dados


def apagar(fracao, tamanho=1500):
    """A block of bytes gone mid-file: every offset after it is off by its size."""
    def dano(dados):
        n = min(tamanho, len(dados) // 8)
        inicio = int(len(dados) * fracao)
        return dados[:inicio] + dados[inicio + n:]
    return dano


def inserir(fracao, tamanho=1200):
    """A block of the file written twice mid-file: every offset after it is off by its size."""
    def dano(dados):
        n = min(tamanho, len(dados) // 8)
        inicio = int(len(dados) * fracao)
        return dados[:inicio] + dados[inicio - n:inicio] + dados[inicio:]
    return dano


def setor_trocado(fracao, setor=512):
    """A sector replaced by another sector of the same file, as a damaged disk or a bad copy
    leaves it."""
    def dano(dados):
        if len(dados) < 4 * setor:
            return dados
        alvo = int(len(dados) * fracao) // setor * setor
        fonte = (alvo + (len(dados) // 3) // setor * setor) % (len(dados) - setor)
        fonte = fonte // setor * setor
        return dados[:alvo] + dados[fonte:fonte + setor] + dados[alvo + setor:]
    return dano


def rajadas(dados):
    """Three bursts of 25 random bytes past the file's first bytes."""
    g = random.Random(len(dados) * 7 + 1)
    alterados = bytearray(dados)
    for _ in range(3):
        inicio = g.randrange(min(64, len(dados) // 2), max(min(64, len(dados) // 2) + 1,
                                                            len(dados) - 25))
        alterados[inicio:inicio + 25] = g.randbytes(len(alterados[inicio:inicio + 25]))
    return bytes(alterados)


def bits_podres(dados):
    """Bit-rot: one bit in 10,000 flipped, anywhere past the first 16 bytes."""
    g = random.Random(len(dados) * 13 + 5)
    alterados = bytearray(dados)
    for _ in range(max(1, len(dados) * 8 // 10000)):
        alterados[g.randrange(min(16, len(dados) - 1), len(dados))] ^= 1 << g.randrange(8)
    return bytes(alterados)


def secoes_trocadas(dados):
    """Two sections of the file (its third and sixth eighths) swapped in place."""
    n = len(dados) // 8
    a, b = 2 * n, 5 * n
    return dados[:a] + dados[b:b + n] + dados[a + n:b] + dados[a:a + n] + dados[b + n:]


def corte_com_lixo(dados):
    """Cut at 70 % and followed by random bytes, as an interrupted copy over old data leaves it."""
    return dados[:int(len(dados) * 0.7)] + random.Random(17).randbytes(2048)


def lixo_curto_na_frente(dados):
    """A few random non-text bytes before the start."""
    return random.Random(37).randbytes(37) + dados


# The sound sample as it is: it must be called sound and left as it is.
SEM_DANO = 'sem dano'

DANOS = [
    (SEM_DANO, lambda dados: dados),
    ('zerado no começo', zerar(0.02)),
    ('zerado a 35%', zerar(0.35)),
    ('zerado a 70%', zerar(0.70)),
    ('zerado no fim', zerar(1.0)),
    ('bytes invertidos', trocar),
    ('cortado a 10%', cortar(0.10)),
    ('cortado a 50%', cortar(0.50)),
    ('cortado a 90%', cortar(0.90)),
    ('sem o último byte', lambda dados: dados[:-1]),
    ('lixo na frente', com_lixo_na_frente),
    ('apagado a 40%', apagar(0.40)),
    ('apagado a 75%', apagar(0.75)),
    ('inserido a 30%', inserir(0.30)),
    ('inserido a 65%', inserir(0.65)),
    ('setor trocado', setor_trocado(0.45)),
    ('rajadas', rajadas),
    ('bits podres', bits_podres),
    ('seções trocadas', secoes_trocadas),
    ('corte com lixo', corte_com_lixo),
    ('lixo curto na frente', lixo_curto_na_frente),
]

# A copy called sound or repaired is read as strictly as each reader can: djpeg's warnings
# (status 2), which a cut photo may draw, count against it.
LEITORES = dict(um_de_cada.LEITORES, **{
    '.jpg': lambda c: um_de_cada.aceita(['djpeg', '-outfile', os.devnull, c]),
})

# The zip engine's other producers: LibreOffice's OpenDocument and Office files (one start of
# LibreOffice per format, each file small), an EPUB put together by Info-ZIP the way its makers
# do it (the media type first and stored) and a plain Info-ZIP archive with a stored member.
def amostras_zip(pasta):
    g = random.Random(44)
    palavras = ('reparo arquivo dados parte texto tabela planilha documento imagem capítulo '
                'cópia leitura índice fluxo original seguro').split()
    fonte = os.path.join(pasta, 'fontes-zip')
    os.makedirs(fonte)
    linhas = [f'Linha {i} ' + ' '.join(g.choice(palavras) for _ in range(12)) + '.'
              for i in range(1, 40)]
    with open(os.path.join(fonte, 'texto.txt'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(linhas) + '\n')
    with open(os.path.join(fonte, 'tabela.csv'), 'w', encoding='utf-8') as f:
        f.write('nome,valor,nota\n' + ''.join(
            f'{g.choice(palavras)} {i},{g.randrange(100000)},{g.choice(palavras)}\n'
            for i in range(1, 40)))
    quadros = ''.join(
        f'<draw:page draw:name="p{i}"><draw:frame svg:x="1cm" svg:y="1cm" svg:width="20cm" '
        f'svg:height="10cm"><draw:text-box><text:p>{linhas[i]}</text:p></draw:text-box>'
        '</draw:frame></draw:page>' for i in range(3))
    with open(os.path.join(fonte, 'slides.fodp'), 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?><office:document '
                'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
                'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
                'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
                'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" '
                'office:version="1.3" '
                'office:mimetype="application/vnd.oasis.opendocument.presentation">'
                f'<office:body><office:presentation>{quadros}</office:presentation></office:body>'
                '</office:document>')
    perfil = 'file://' + os.path.join(pasta, 'perfil-zip')
    amostras = []
    for formato, origem, nome in [('odt', 'texto.txt', 'Texto LibreOffice.odt'),
                                  ('docx', 'texto.txt', 'Texto LibreOffice.docx'),
                                  ('ods', 'tabela.csv', 'Tabela LibreOffice.ods'),
                                  ('xlsx', 'tabela.csv', 'Tabela LibreOffice.xlsx'),
                                  ('pptx', 'slides.fodp', 'Slides LibreOffice.pptx')]:
        subprocess.run(['soffice', f'-env:UserInstallation={perfil}', '--headless',
                        '--convert-to', formato, '--outdir', fonte,
                        os.path.join(fonte, origem)],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        feito = os.path.join(fonte, os.path.splitext(origem)[0] + '.' + formato)
        amostras.append((nome, um_de_cada.bytes_de(feito)))

    def gravar(caminho, conteudo):
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        with open(caminho, 'wb') as f:
            f.write(conteudo.encode('utf-8') if isinstance(conteudo, str) else conteudo)
        os.utime(caminho, (1710000000, 1710000000))

    livro = os.path.join(fonte, 'livro')
    capitulos = [''.join(f'<p>{linhas[(k * 13 + i) % len(linhas)]}</p>' for i in range(25))
                 for k in range(2)]
    gravar(os.path.join(livro, 'mimetype'), 'application/epub+zip')
    gravar(os.path.join(livro, 'META-INF', 'container.xml'),
           '<?xml version="1.0"?><container version="1.0" '
           'xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles><rootfile '
           'full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/>'
           '</rootfiles></container>')
    gravar(os.path.join(livro, 'OEBPS', 'content.opf'),
           '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0" '
           'unique-identifier="id"><metadata xmlns:dc="http://purl.org/dc/elements/1.1/">'
           '<dc:identifier id="id">tessel-varredura</dc:identifier><dc:title>Livro</dc:title>'
           '<dc:language>pt-BR</dc:language></metadata><manifest>'
           '<item id="c1" href="cap1.xhtml" media-type="application/xhtml+xml"/>'
           '<item id="c2" href="cap2.xhtml" media-type="application/xhtml+xml"/></manifest>'
           '<spine><itemref idref="c1"/><itemref idref="c2"/></spine></package>')
    for k, corpo in enumerate(capitulos, 1):
        gravar(os.path.join(livro, 'OEBPS', f'cap{k}.xhtml'),
               '<?xml version="1.0" encoding="UTF-8"?><html xmlns="http://www.w3.org/1999/xhtml">'
               f'<head><title>Capítulo {k}</title></head><body>{corpo}</body></html>')
    epub = os.path.join(fonte, 'livro.epub')
    um_de_cada.executar(['zip', '-q', '-X', '-0', epub, 'mimetype'], cwd=livro)
    um_de_cada.executar(['zip', '-q', '-X', '-r', '-9', epub, 'META-INF', 'OEBPS'], cwd=livro)
    amostras.append(('Livro Info-ZIP.epub', um_de_cada.bytes_de(epub)))

    pacote = os.path.join(fonte, 'pacote')
    gravar(os.path.join(pacote, 'notas.txt'), '\n'.join(linhas * 3) + '\n')
    gravar(os.path.join(pacote, 'dados', 'medidas.bin'), g.randbytes(5000))
    gravar(os.path.join(pacote, 'dados', 'tabela.csv'),
           um_de_cada.bytes_de(os.path.join(fonte, 'tabela.csv')))
    arquivo = os.path.join(fonte, 'pacote.zip')
    um_de_cada.executar(['zip', '-q', '-X', '-r', arquivo, 'notas.txt', 'dados'], cwd=pacote)
    amostras.append(('Pacote Info-ZIP.zip', um_de_cada.bytes_de(arquivo)))
    return amostras


def membros_zip(caminho):
    """What Python's zip reader gets out of a file: {name: bytes} of the members it reads with a
    good CRC, and the names its directory lists (None when it does not open)."""
    try:
        z = zipfile.ZipFile(caminho)
    except Exception:  # noqa: BLE001  (a file the reader refuses gives nothing)
        return {}, None
    bons = {}
    with z:
        for info in z.infolist():
            try:
                bons[info.filename] = z.read(info)
            except Exception:  # noqa: BLE001  (a member that does not read is not counted)
                pass
        return bons, z.namelist()


def nome_de_parte(nome):
    """A name as packages write them: a damaged one (a flipped byte, a directory entry read from
    the middle of another) is not a part's name."""
    return re.fullmatch(rb'[A-Za-z0-9_./\[\]() -]+', nome) is not None


def nomes_locais(dados):
    """The names of the local headers a plain search finds (stored or deflated, plain ASCII)."""
    nomes = set()
    p = dados.find(b'PK\x03\x04')
    while p >= 0 and p + 30 <= len(dados):
        metodo, = struct.unpack_from('<H', dados, p + 8)
        n, = struct.unpack_from('<H', dados, p + 26)
        nome = dados[p + 30:p + 30 + n]
        if metodo in (0, 8) and 0 < n <= 255 and len(nome) == n and nome_de_parte(nome):
            nomes.add(nome.decode('ascii'))
        p = dados.find(b'PK\x03\x04', p + 4)
    return nomes


def partes_do_relatorio(copia):
    """{part name: state label} from the report beside the copy (pt-BR)."""
    with open(copia + ' - relatório.txt', encoding='utf-8') as f:
        texto = f.read()
    secao = texto.split('PARTES DO ARQUIVO\n', 1)[1].split('\n\n', 1)[0].split('\n')[1:]
    partes = {}
    for linha in secao:
        m = re.match(r'\[(.+?)\s*\]\s+(?:[\d.,]+ [KMGT]?B\s\s)?(.*)$', linha)
        if m:
            partes[m.group(2).split('  (', 1)[0]] = m.group(1)
    return partes


# Parts that list the others, which the copy rewrites without the parts it lacks.
def lista_partes(nome):
    return nome in ('[Content_Types].xml', 'META-INF/manifest.xml') or nome.endswith('.rels')


def nunca_menos_zip(danificado, copia):
    """Every member Python reads from the damaged file is in the copy byte for byte (a part that
    lists the others may lose the lines of lost parts), and every name the damaged file gives
    (its directory's, or its local headers' when the directory does not read) that the copy
    lacks is a lost part of the answer."""
    bons, nomes = membros_zip(danificado)
    na_copia, nomes_copia = membros_zip(copia)
    faltas = []
    for nome, conteudo in bons.items():
        if nome not in na_copia:
            faltas.append(f'{nome} sumiu')
        elif na_copia[nome] != conteudo and not lista_partes(nome):
            faltas.append(f'{nome} mudou')
    if nomes is None:
        nomes = nomes_locais(um_de_cada.bytes_de(danificado))
    nomes = [n for n in nomes if nome_de_parte(n.encode('utf-8'))]
    partes = partes_do_relatorio(copia)
    for nome in sorted(set(nomes) - set(nomes_copia or [])):
        if partes.get(nome) != 'perdido':
            faltas.append(f'{nome} falta na cópia e a resposta não o dá por perdido '
                          f'({partes.get(nome, "não listado")})')
    return '; '.join(faltas) or None


# (sample name, damage) whose copy the reference reader still refuses, with what is wrong with
# the copy. Each is a fault of its engine; the entry goes once the engine is mended.
CONHECIDAS = {
    # LibreOffice dates its files, so where the bursts fall moves from run to run; once seen, a
    # burst left a layout's relationships part out of the copy without the answer calling it lost.
    ('Slides LibreOffice.pptx', 'rajadas'):
        'uma parte de relações nomeada pelo pacote pode faltar na cópia sem ser dada por perdida',
}

# More sound samples, from other producers, by engine: each a function of a scratch folder that
# gives [(name, sound bytes)], damaged the same ways as the engine's sample from um_de_cada.py.
OUTRAS_AMOSTRAS = {
    'zip': amostras_zip,
}

# Never less than the damaged file: by engine, what a reference reader gets out of the damaged
# original compared with what it gets out of the copy, as (damaged original, copy) -> None, or a
# sentence saying what the copy lost.
NUNCA_MENOS = {
    'zip': nunca_menos_zip,
}


def sha256(caminho):
    return hashlib.sha256(um_de_cada.bytes_de(caminho)).hexdigest()


def conferencia_confirma(resposta):
    v = resposta['validacao']
    lido = v['arquivos_ok'] == v['arquivos_total'] and (
        v['arquivos_total'] > 0 or not resposta['diagnostico']['partes'])
    return v['abriu'] and v['erro'] is None and lido


def reparar(comando, pasta, nome, dados):
    """One repair by the driver: (answer or None, refusal text, list of broken rules)."""
    original = os.path.join(pasta, nome)
    with open(original, 'wb') as f:
        f.write(dados)
    antes = sha256(original)
    ambiente = dict(os.environ, TESSEL_REPAIR_IDIOMA='pt-BR')
    r = subprocess.run([comando, 'reparar', json.dumps({'id': '1', 'caminho': original})],
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=ambiente)
    saida = r.stdout.decode('utf-8', 'replace').strip()
    erros = r.stderr.decode('utf-8', 'replace')
    quebras = []
    if 'Sanitizer' in erros or 'runtime error' in erros or r.returncode not in (0, 1):
        return None, '', [f'o motor quebrou ({r.returncode}): {erros[-2000:]}']
    if sha256(original) != antes:
        quebras.append('o original mudou')
    if r.returncode == 1:
        return None, saida, quebras
    resposta = json.loads(saida)
    veredito = resposta['diagnostico']['veredito']
    confirma = conferencia_confirma(resposta)
    if veredito in VERDES and not confirma:
        quebras.append(f'{veredito} com a conferência {resposta["validacao"]}')
    if not confirma and resposta['percentual'] is not None and resposta['percentual'] > 99:
        quebras.append(f'{resposta["percentual"]}% sem a conferência confirmar a cópia')

    relatorio = um_de_cada.bytes_de(resposta['relatorio']).decode('utf-8')
    situacao = next((linha for linha in relatorio.split('\n') if linha.startswith('Situação:')),
                    '')
    valor = situacao[len('Situação:'):].strip()
    if not valor.startswith(ROTULOS[veredito] + ' (sinal '):
        quebras.append(f'o relatório diz "{situacao}" e a resposta {veredito}')
    elif confirma == ('leitor independente' in valor):
        quebras.append(f'o relatório diz "{situacao}" e a conferência {resposta["validacao"]}')
    diario = os.path.splitext(resposta['relatorio'])[0] + '.jsonl'
    with open(diario, encoding='utf-8') as f:
        if [json.loads(linha) for linha in f] != resposta['eventos']:
            quebras.append('o diário gravado não é o da resposta')
    return resposta, '', quebras


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    comando, pasta_ole2 = sys.argv[1:]
    planilha = os.path.join(pasta_ole2, 'planilha.xls')
    if not os.path.isfile(planilha):
        subprocess.run(['/usr/bin/python3',
                        os.path.join(RAIZ, 'libs', 'formatos', 'tests', 'ole2', 'amostras.py'),
                        pasta_ole2], check=True)
    raiz = tempfile.mkdtemp(prefix='tessel-varredura-')
    try:
        casos = []
        amostras = []
        for nome, motor, _, _, sao, proprio in um_de_cada.amostras(planilha):
            # Each sample's own damage too (a rescue into a new document, for the spreadsheet).
            amostras.append((nome, motor, sao, DANOS + [('dano de um_de_cada', proprio)]))
        trabalho = os.path.join(raiz, 'amostras')
        os.makedirs(trabalho)
        for motor, fazer in OUTRAS_AMOSTRAS.items():
            amostras += [(nome, motor, sao, DANOS) for nome, sao in fazer(trabalho)]
        for n, (nome, motor, sao, danos) in enumerate(amostras):
            for i, (dano, estragar) in enumerate(danos):
                pasta = os.path.join(raiz, f'{motor}-{n}-{i}')
                os.makedirs(pasta)
                casos.append((motor, dano, pasta, nome, estragar(sao)))
        trabalhadores = min(8, os.cpu_count() or 1)
        with concurrent.futures.ThreadPoolExecutor(trabalhadores) as pool:
            resultados = list(pool.map(lambda c: reparar(comando, *c[2:]), casos))

        # The reference readers judge every green copy; LibreOffice opens the Office ones at once.
        verdes = []
        recusas = {}
        for (motor, dano, _, _, _), (resposta, _, _) in zip(casos, resultados):
            if resposta and resposta['diagnostico']['veredito'] in VERDES:
                verdes.append(resposta['saida'])
                leitor = LEITORES.get(os.path.splitext(resposta['saida'])[1].lower())
                try:
                    erro = leitor(resposta['saida']) if leitor else 'nenhum leitor'
                except Exception as e:  # noqa: BLE001  (a reader that throws refuses the copy)
                    erro = f'{type(e).__name__}: {e}'
                if erro:
                    recusas[resposta['saida']] = erro
        for caminho, erro in um_de_cada.abre_no_libreoffice(
                [c for c in verdes if c.lower().endswith(('.docx', '.xlsx'))]):
            recusas.setdefault(caminho, erro)

        falhas, conhecidas, linhas = [], [], []
        for (motor, dano, pasta, nome, _), (resposta, recusa, quebras) in zip(casos, resultados):
            veredito = resposta['diagnostico']['veredito'] if resposta else None
            if dano == SEM_DANO and veredito != 'Saudavel':
                quebras = quebras + [f'a amostra sem dano foi chamada {veredito or recusa}']
            medir = NUNCA_MENOS.get(motor)
            if medir and resposta and resposta.get('saida'):
                try:
                    perda = medir(os.path.join(pasta, nome), resposta['saida'])
                except Exception as e:  # noqa: BLE001  (a reader that throws counts as a loss)
                    perda = f'{type(e).__name__}: {e}'
                if perda:
                    quebras = quebras + [f'a cópia tem menos que o danificado: {perda}']
            if resposta:
                d = resposta['diagnostico']
                v = resposta['validacao']
                desfecho = (f'{d["veredito"]} {resposta["percentual"]}% conferência '
                            f'{v["abriu"]} {v["arquivos_ok"]}/{v["arquivos_total"]}')
                if resposta['saida'] in recusas:
                    quebras = quebras + [f'o leitor recusa a cópia: {recusas[resposta["saida"]]}']
            else:
                desfecho = f'recusado: {recusa}'
            linhas.append(f'{motor:6} {nome[:24]:24} {dano:20} {desfecho}')
            if not quebras:
                continue
            if (nome, dano) in CONHECIDAS and resposta:
                conhecidas.append(f'{nome} / {dano}: {"; ".join(quebras)}')
            else:
                falhas.append(f'{motor} / {nome} / {dano}: {"; ".join(quebras)}')
        for (nome, dano), porque in CONHECIDAS.items():
            if not any(f.startswith(f'{nome} / {dano}:') for f in conhecidas):
                print(f'já passa, tirar de CONHECIDAS: {nome} / {dano} ({porque})')
        print('\n'.join(linhas))
        for c in conhecidas:
            print(f'falha conhecida: {c}')
        for f in falhas:
            print(f'FALHA: {f}', file=sys.stderr)
        print(f'{len(casos)} reparos, {len(falhas)} falhas, {len(conhecidas)} conhecidas')
        return 1 if falhas else 0
    finally:
        shutil.rmtree(raiz, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
