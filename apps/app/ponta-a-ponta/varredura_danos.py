#!/usr/bin/python3
"""The damage sweep: no copy is called sound or repaired that its check or a reader refuses.

    varredura_danos.py TESSEL_COMANDO PASTA_OLE2

Each engine's sound sample from um_de_cada.py (PASTA_OLE2 holds the LibreOffice spreadsheet the
legacy Office tests make, made there when missing) is damaged the ways files are damaged: a block
zeroed at several places, bytes flipped, cut at several points, junk before the start, and the
damage um_de_cada.py gives it. Each
damaged file is repaired by the headless driver, and:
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
import shutil
import subprocess
import sys
import tempfile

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


DANOS = [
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
]

# A copy called sound or repaired is read as strictly as each reader can: djpeg's warnings
# (status 2), which a cut photo may draw, count against it.
LEITORES = dict(um_de_cada.LEITORES, **{
    '.jpg': lambda c: um_de_cada.aceita(['djpeg', '-outfile', os.devnull, c]),
})

# (engine, damage) whose green copy the reference reader still refuses, with what is wrong with
# the copy. Each is a fault of its engine; the entry goes once the engine is mended.
CONHECIDAS = {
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
        for nome, motor, _, _, sao, proprio in um_de_cada.amostras(planilha):
            # Each sample's own damage too (a rescue into a new document, for the spreadsheet).
            for i, (dano, estragar) in enumerate(DANOS + [('dano de um_de_cada', proprio)]):
                pasta = os.path.join(raiz, f'{motor}-{i}')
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
        for (motor, dano, _, _, _), (resposta, recusa, quebras) in zip(casos, resultados):
            if resposta:
                d = resposta['diagnostico']
                v = resposta['validacao']
                desfecho = (f'{d["veredito"]} {resposta["percentual"]}% conferência '
                            f'{v["abriu"]} {v["arquivos_ok"]}/{v["arquivos_total"]}')
                if resposta['saida'] in recusas:
                    quebras = quebras + [f'o leitor recusa a cópia: {recusas[resposta["saida"]]}']
            else:
                desfecho = f'recusado: {recusa}'
            linhas.append(f'{motor:6} {dano:18} {desfecho}')
            if not quebras:
                continue
            if (motor, dano) in CONHECIDAS and resposta:
                conhecidas.append(f'{motor} / {dano}: {"; ".join(quebras)}')
            else:
                falhas.append(f'{motor} / {dano}: {"; ".join(quebras)}')
        for (motor, dano), porque in CONHECIDAS.items():
            if not any(f.startswith(f'{motor} / {dano}:') for f in conhecidas):
                print(f'já passa, tirar de CONHECIDAS: {motor} / {dano} ({porque})')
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
