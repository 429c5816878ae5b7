#!/usr/bin/python3
"""Makes small sound legacy Office files with LibreOffice: texto.doc (long enough for its main
stream to lie in regular sectors, as Word's do), planilha.xls (one sheet),
tres.xls (three sheets: numbers, dates, accented text, formulas with cached values, a boolean;
LibreOffice writes no cached value for a formula whose result is text, so none is used)
and apresentacao.ppt (six slides of text), in the folder given. With "grandes" after the folder,
it makes instead grande.doc, grande.xls and grande.ppt, each over 300 KB with a main stream that
runs across a FAT sector. Safe to call from several processes at once: the first one makes them,
the others wait for it."""
import fcntl
import os
import subprocess
import sys
import tempfile

NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
      'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
      'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
      'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" '
      'xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" '
      'office:version="1.2"')


def documento(tipo, corpo):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<office:document {NS} office:mimetype="application/vnd.oasis.opendocument.{tipo}">'
            f'<office:body>{corpo}</office:body></office:document>\n')


TEXTO = documento('text', '<office:text>'
                  '<text:p>Relatório anual da associação de moradores.</text:p>'
                  '<text:p>O orçamento de 2024 foi aprovado por unanimidade em março.</text:p>'
                  '<text:p/>'
                  '<text:p>Página <text:page-number text:select-page="current">1</text:page-number>'
                  ' do relatório, com ação e coração.</text:p>'
                  + ''.join(f'<text:p>Parágrafo {n} da seção de contas: receitas, despesas e '
                            f'observações sobre o exercício, com ênfase em transparência.</text:p>'
                            for n in range(1, 41)) +
                  '<text:p>Último parágrafo: fim do texto.</text:p>'
                  '</office:text>')


def celula(tipo, valor, texto, formula=None):
    f = f' table:formula="{formula}"' if formula else ''
    atributos = {
        'float': f'office:value-type="float" office:value="{valor}"',
        'string': 'office:value-type="string"' + (f' office:string-value="{valor}"' if formula else ''),
        'date': f'office:value-type="date" office:date-value="{valor}"',
        'boolean': f'office:value-type="boolean" office:boolean-value="{valor}"',
    }[tipo]
    return f'<table:table-cell{f} {atributos}><text:p>{texto}</text:p></table:table-cell>'


def linha(*celulas):
    return '<table:table-row>' + ''.join(celulas) + '</table:table-row>'


def tabela(nome, *linhas):
    return f'<table:table table:name="{nome}">' + ''.join(linhas) + '</table:table>'


DADOS = tabela('Dados',
               linha(celula('string', 'Item', 'Item'), celula('string', 'Valor', 'Valor')),
               linha(celula('string', 'Açúcar', 'Açúcar'), celula('float', '12.5', '12.5')),
               linha(celula('string', 'Café', 'Café'), celula('float', '-3', '-3')),
               linha(celula('string', 'Total', 'Total'),
                     celula('float', '9.5', '9.5', 'of:=[.B2]+[.B3]')))
PLANILHA = documento('spreadsheet', '<office:spreadsheet>' + DADOS + '</office:spreadsheet>')
TRES = documento('spreadsheet', '<office:spreadsheet>' + DADOS +
                 tabela('Datas e lógicos',
                        linha(celula('date', '2024-03-15', '15/03/24'),
                              celula('boolean', 'true', 'TRUE'),
                              celula('float', '1000000', '1000000')),
                        linha(celula('date', '1999-12-31', '31/12/99'),
                              celula('boolean', 'false', 'FALSE'),
                              celula('float', '0.25', '0.25'))) +
                 tabela('Fórmulas',
                        linha(celula('float', '7', '7'),
                              celula('float', '49', '49', 'of:=[.A1]*[.A1]'),
                              celula('float', '1.75', '1.75', 'of:=[.A1]/4')),
                        linha(celula('string', 'Coração', 'Coração'))) +
                 '</office:spreadsheet>')
def pagina(n, titulo, texto):
    return (f'<draw:page draw:name="p{n}">'
            '<draw:frame svg:x="2cm" svg:y="2cm" svg:width="20cm" svg:height="4cm">'
            f'<draw:text-box><text:p>{titulo}</text:p><text:p>{texto}</text:p></draw:text-box>'
            '</draw:frame></draw:page>')


APRESENTACAO = documento('presentation', '<office:presentation>'
                         + pagina(1, 'Apresentação de resultados', 'Associação de moradores, 2024')
                         + ''.join(pagina(n, f'Tema {n}: receitas e despesas',
                                          f'Slide {n} com números, metas e observações do ano')
                                   for n in range(2, 7))
                         + '</office:presentation>')

FONTES = [('texto.fodt', TEXTO, 'doc'), ('planilha.fods', PLANILHA, 'xls'),
          ('tres.fods', TRES, 'xls'), ('apresentacao.fodp', APRESENTACAO, 'ppt')]

PALAVRAS = ('receita despesa saldo reunião ata votação contrato obra pintura portão '
            'jardim elevador limpeza segurança síndico conselho multa aluguel água luz').split()


def frase(n, tamanho):
    return ' '.join(PALAVRAS[(n * 7 + k * 3) % len(PALAVRAS)] + str((n * 31 + k) % 997)
                    for k in range(tamanho))


GRANDE_TEXTO = documento('text', '<office:text>' + ''.join(
    f'<text:p>Parágrafo {n}: {frase(n, 14)}.</text:p>' for n in range(950)) + '</office:text>')
GRANDE_PLANILHA = documento('spreadsheet', '<office:spreadsheet>' + tabela(
    'Lançamentos', *(linha(celula('string', f'Conta {n} {frase(n, 3)}', f'Conta {n} {frase(n, 3)}'),
                           celula('float', str(n * 1.5), str(n * 1.5)),
                           celula('float', str(n % 97), str(n % 97)),
                           celula('string', f'Nota {frase(n + 5, 2)}', f'Nota {frase(n + 5, 2)}'))
                     for n in range(2300))) + '</office:spreadsheet>')
GRANDE_APRESENTACAO = documento('presentation', '<office:presentation>' + ''.join(
    pagina(n, f'Assunto {n}: {frase(n, 4)}', f'Slide {n}: {frase(n + 1, 9)}')
    for n in range(1, 61)) + '</office:presentation>')
GRANDES = [('grande.fodt', GRANDE_TEXTO, 'doc'), ('grande.fods', GRANDE_PLANILHA, 'xls'),
           ('grande.fodp', GRANDE_APRESENTACAO, 'ppt')]


def main():
    destino = os.path.abspath(sys.argv[1])
    fontes = GRANDES if sys.argv[2:] == ['grandes'] else FONTES
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    with open(destino + '.lock', 'w') as trava:
        fcntl.flock(trava, fcntl.LOCK_EX)
        if os.path.isdir(destino):
            return
        trabalho = tempfile.mkdtemp(prefix='amostras_ole2_', dir=os.path.dirname(destino))
        perfil = 'file://' + os.path.join(trabalho, 'perfil')
        for nome, texto, formato in fontes:
            with open(os.path.join(trabalho, nome), 'w', encoding='utf-8') as f:
                f.write(texto)
        for formato in ('doc', 'xls', 'ppt'):
            nomes = [n for n, _, fmt in fontes if fmt == formato]
            subprocess.run(['soffice', f'-env:UserInstallation={perfil}', '--headless',
                            '--convert-to', formato, '--outdir', trabalho] + nomes,
                           cwd=trabalho, check=True, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        subprocess.run(['rm', '-rf', os.path.join(trabalho, 'perfil')], check=True)
        os.rename(trabalho, destino)


if __name__ == '__main__':
    main()
