/*
 * Turns a stream's raw bytes into its data in two stages: each filter's output becomes the next
 * one's input, then PNG row prediction is undone when the parameters ask for it. decodificar_fluxo
 * is the full path; aplicar_filtros can run alone on names from ler_filtros. One output limit,
 * worked out from the raw size, holds for every layer. Damaged Flate data does not stop the
 * decoding, since what could be recovered is passed on and marked in Conferencia; an unsupported
 * filter name gives no result at all.
 */
#include "formatos/pdf/filtros.hpp"

#include <algorithm>
#include <cstdlib>

#include "formatos/compressao.hpp"
#include "formatos/pdf/lexico.hpp"

namespace tessel::formatos::pdf {
namespace {

bool separa_filtros(std::uint8_t b) {
  return b == 0 || b == 0x09 || b == 0x0A || b == 0x0C || b == 0x0D || b == 0x20 || b == '/' ||
         b == '[' || b == ']';
}

// `erro` is set by the first attempt alone, so bytes recovered by a later one are still reported
// as damaged. The tolerant result wins only when strictly longer, and the last attempt runs when
// both before it gave nothing.
std::vector<std::uint8_t> inflar(Bytes dados, std::uint64_t limite, bool& erro) {
  auto r = inflar_resgate(dados, true, limite);
  erro = !r.chegou_ao_fim;
  if (r.chegou_ao_fim) return std::move(r.dados);
  // Damaged data: viewers decode on past a copy from before the stream's start, and read the
  // text that follows in sync; the copy keeps that much too.
  auto t = inflar_tolerante(dados, true, limite);
  if (t.dados.size() > r.dados.size()) return std::move(t.dados);
  if (!r.dados.empty()) return std::move(r.dados);
  return inflar_resgate(dados, false, limite).dados;
}

int valor_hex(std::uint8_t b) {
  if (b >= '0' && b <= '9') return b - '0';
  if (b >= 'A' && b <= 'F') return b - 'A' + 10;
  if (b >= 'a' && b <= 'f') return b - 'a' + 10;
  return -1;
}

}  // namespace

std::vector<std::uint8_t> decodificar_hex(Bytes dados, std::uint64_t limite) {
  std::vector<std::uint8_t> saida;
  std::uint64_t p = 0;
  while (p < dados.size() && valor_hex(dados[p]) < 0) {
    if (dados[p] == '>') return saida;
    ++p;
  }
  int alto = -1;
  for (; p < dados.size() && dados[p] != '>' && saida.size() < limite; ++p) {
    const int v = valor_hex(dados[p]);
    if (v < 0) continue;
    if (alto < 0) {
      alto = v;
    } else {
      saida.push_back(static_cast<std::uint8_t>(alto << 4 | v));
      alto = -1;
    }
  }
  // An odd last digit is taken as a high nibble followed by 0: "4A7" gives 4A 70.
  if (alto >= 0 && saida.size() < limite) saida.push_back(static_cast<std::uint8_t>(alto << 4));
  return saida;
}

namespace {

std::vector<std::uint8_t> a85(Bytes dados, std::uint64_t limite) {
  std::vector<std::uint8_t> saida;
  std::uint64_t p = comeca_com(dados, 0, bytes_de_texto("<~")) ? 2 : 0;
  std::uint32_t grupo[5];
  int n = 0;
  const auto emitir = [&](int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < 5; ++i) v = v * 85 + grupo[i];  // wraps modulo 2^32 on purpose
    // Five base-85 digits make a 32-bit value, written from its top byte: "87cUR" is 23, 22, 66,
    // 52, 49, that is 0x48656C6C, the bytes of "Hell".
    for (int i = 0; i < bytes; ++i) saida.push_back(static_cast<std::uint8_t>(v >> (24 - 8 * i)));
  };
  for (; p < dados.size() && saida.size() < limite; ++p) {
    const std::uint8_t b = dados[p];
    if (b == '~') break;
    if (b == 'z') {
      if (n == 0) saida.insert(saida.end(), 4, 0);
      continue;
    }
    if (b < '!' || b > 'u') continue;
    grupo[n++] = b - '!';
    if (n == 5) {
      emitir(4);
      n = 0;
    }
  }
  // A cut group of n digits yields n - 1 bytes, and a lone digit none. Padding with the top digit,
  // 84, keeps the last byte from coming out low: "5l" gives 0x41, where zero padding would give
  // 0x40.
  if (n >= 2) {
    for (int i = n; i < 5; ++i) grupo[i] = 'u' - '!';
    emitir(n - 1);
  }
  // Groups come out four bytes at a time, so the output can pass the limit by up to three.
  if (saida.size() > limite) saida.resize(limite);
  return saida;
}

}  // namespace

std::vector<Bytes> ler_filtros(Bytes texto, const DicionarioPdf& dic) {
  std::vector<Bytes> nomes;
  const auto valor = valor_da_chave(dic, texto, "Filter");
  if (!valor) return nomes;
  std::uint64_t p = 0;
  while (p < valor->size()) {
    if (separa_filtros((*valor)[p])) {
      ++p;
      continue;
    }
    std::uint64_t fim = p;
    while (fim < valor->size() && !separa_filtros((*valor)[fim])) ++fim;
    nomes.push_back(valor->subspan(p, fim - p));
    p = fim;
  }
  return nomes;
}

std::uint64_t teto_decodificado(std::uint64_t tamanho) {
  // Comparing by division first keeps the product from overflowing. Before the overall limit
  // applies, 2000 bytes allow 2200000, while 100 bytes give 110000, raised to 1 MiB.
  const std::uint64_t natural =
      tamanho > LIMITE_DECODIFICADO / RAZAO_FLATE ? LIMITE_DECODIFICADO : tamanho * RAZAO_FLATE;
  return std::min(LIMITE_DECODIFICADO, std::max<std::uint64_t>(natural, 1024 * 1024));
}

std::optional<std::vector<std::uint8_t>> aplicar_filtros(const std::vector<Bytes>& filtros,
                                                         Bytes dados, std::uint64_t limite,
                                                         Conferencia* conferencia) {
  // Taken from the raw size, so stacked Flate layers share one allowance instead of multiplying
  // it.
  limite = std::min(limite, teto_decodificado(dados.size()));
  Conferencia c;
  std::vector<std::uint8_t> atual(dados.begin(), dados.end());
  if (atual.size() > limite) {
    atual.resize(limite);
    c.teto = true;
  }
  for (const Bytes f : filtros) {
    const std::string_view nome = como_texto(f);
    if (nome == "FlateDecode" || nome == "Fl") {
      bool erro = false;
      atual = inflar(atual, limite, erro);
      c.erro = c.erro || erro;
    } else if (nome == "ASCIIHexDecode" || nome == "AHx") {
      atual = decodificar_hex(atual, limite);
    } else if (nome == "ASCII85Decode" || nome == "A85") {
      atual = a85(atual, limite);
    } else {
      return std::nullopt;
    }
    // Reaching the limit exactly counts too, as the size alone cannot show whether more was to
    // come.
    c.teto = c.teto || atual.size() >= limite;
  }
  if (conferencia) *conferencia = c;
  return atual;
}

std::vector<std::uint8_t> desfazer_preditor(const std::vector<std::uint8_t>& dados,
                                            std::uint64_t colunas) {
  std::vector<std::uint8_t> saida;
  // Rows of `colunas` + 1 bytes; a width past the data gives no whole row and sizes nothing.
  if (colunas == 0 || colunas >= dados.size()) return saida;
  const std::uint64_t largura = colunas + 1;
  const std::uint64_t linhas = dados.size() / largura;
  saida.resize(linhas * colunas);  // bounded by the data in hand
  for (std::uint64_t r = 0; r < linhas; ++r) {
    const std::uint8_t* fonte = dados.data() + r * largura;
    std::uint8_t* linha = saida.data() + r * colunas;
    // The row above is read from the output already decoded, so rows must be done in order.
    const std::uint8_t* acima = r > 0 ? linha - colunas : nullptr;
    const std::uint8_t tipo = fonte[0];
    for (std::uint64_t i = 0; i < colunas; ++i) {
      const int a = i > 0 ? linha[i - 1] : 0;
      const int b = acima ? acima[i] : 0;
      const int c = (acima && i > 0) ? acima[i - 1] : 0;
      int soma = 0;
      switch (tipo) {
        case 1: soma = a; break;
        case 2: soma = b; break;
        case 3: soma = (a + b) / 2; break;
        case 4: {
          // Paeth picks the neighbour nearest to a + b - c, ties going to left, then above. With a
          // = 10, b = 20, c = 15 the target is 15, the distances are 5, 5 and 0, and c is taken.
          const int pp = a + b - c;
          const int pa = std::abs(pp - a), pb = std::abs(pp - b), pc = std::abs(pp - c);
          soma = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
          break;
        }
        default: break;
      }
      linha[i] = static_cast<std::uint8_t>(fonte[1 + i] + soma);
    }
  }
  return saida;
}

std::optional<std::vector<std::uint8_t>> decodificar_fluxo(Bytes texto, const DicionarioPdf& dic,
                                                           Bytes dados, std::uint64_t limite,
                                                           Conferencia* conferencia) {
  auto saida = aplicar_filtros(ler_filtros(texto, dic), dados, limite, conferencia);
  if (!saida) return saida;
  const auto* parametros = entrada_da_chave(dic, "DecodeParms");
  if (!parametros) return saida;
  // Cut at the value's end but not at its start, so the parse cannot run into later keys and
  // offsets still fit `texto`.
  const Bytes valor = texto.first(parametros->valor_fim);
  const auto sub = ler_dicionario(valor, parametros->valor_inicio);
  if (!sub) return saida;
  const auto preditor = inteiro_da_chave(*sub, texto, "Predictor");
  // 10 and above are the PNG predictors, treated alike because each row names its own type in its
  // first byte.
  if (!preditor || *preditor < 10) return saida;
  const auto colunas = inteiro_da_chave(*sub, texto, "Columns").value_or(1);
  return desfazer_preditor(*saida, colunas);
}

}  // namespace tessel::formatos::pdf
