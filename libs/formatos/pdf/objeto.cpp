// Reading one indirect object at a header offset: its limit (the next object header), its
// dictionary, its stream with the `/Length` and `endstream` rules, and its state.
#include "formatos/nomes.hpp"
#include "formatos/pdf/lexico.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

constexpr std::string_view OBJ = "obj";
constexpr std::string_view ENDOBJ = "endobj";
constexpr std::string_view STREAM = "stream";
constexpr std::string_view ENDSTREAM = "endstream";

// The first occurrence of `agulha` wholly inside [desde, ate).
std::optional<std::uint64_t> buscar_ate(Bytes d, std::string_view agulha, std::uint64_t desde,
                                        std::uint64_t ate) {
  if (ate > d.size() || desde >= ate) return std::nullopt;
  return buscar(d.first(ate), bytes_de_texto(agulha), desde);
}

// Where the next object header starts at or after `corpo`: the end of what this object may
// claim. The end of the file when there is none.
std::uint64_t achar_limite(Bytes d, std::uint64_t corpo) {
  std::uint64_t desde = corpo;
  while (const auto hit = buscar(d, bytes_de_texto(OBJ), desde)) {
    if (const auto inicio = achar_inicio_objeto(d, *hit); inicio && *inicio >= corpo) {
      return *inicio;
    }
    desde = *hit + 1;
  }
  return d.size();
}

// Whether every object header that starts inside the dictionary lies inside one of its literal
// strings: text such as "(How 3 0 obj works)" reads like a header but belongs to the value.
bool cabecalhos_so_em_strings(Bytes d, const DicionarioPdf& dic) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> strings;
  std::uint64_t p = dic.inicio + 2;
  while (p < dic.termino) {
    p = pular_espacos(d, p);
    if (p >= dic.termino) break;
    if (d[p] == '[' || d[p] == ']') {
      ++p;
      continue;
    }
    if (comeca_com(d, p, bytes_de_texto("<<")) || comeca_com(d, p, bytes_de_texto(">>"))) {
      p += 2;
      continue;
    }
    const auto fim = pular_valor(d.first(dic.termino), p);
    if (!fim || *fim <= p) return false;
    if (d[p] == '(') strings.emplace_back(p, *fim);
    p = *fim;
  }
  auto s = strings.begin();
  std::uint64_t desde = dic.inicio;
  while (const auto hit = buscar(d.first(dic.termino), bytes_de_texto(OBJ), desde)) {
    desde = *hit + 1;
    const auto inicio = achar_inicio_objeto(d, *hit);
    if (!inicio || *inicio < dic.inicio) continue;
    while (s != strings.end() && s->second <= *inicio) ++s;
    if (s == strings.end() || s->first > *inicio) return false;
  }
  return true;
}

Bytes aparar(Bytes b) {
  while (!b.empty() && e_espaco(b.front())) b = b.subspan(1);
  while (!b.empty() && e_espaco(b.back())) b = b.first(b.size() - 1);
  return b;
}

}  // namespace

std::optional<ObjetoPdf> ler_objeto(Bytes d, std::uint64_t inicio, std::uint64_t* folga) {
  using nucleo::traduzir;
  const std::uint64_t n = d.size();
  // Header: N ws G ws? obj ws?
  const auto num = ler_decimal(d, inicio);
  if (!num) return std::nullopt;
  std::uint64_t p = pular_espacos(d, num->second);
  if (p == num->second) return std::nullopt;
  const auto ger = ler_decimal(d, p);
  if (!ger) return std::nullopt;
  if (num->first > MAIOR_NUMERO_OBJETO || ger->first > MAIOR_GERACAO) return std::nullopt;
  p = pular_espacos(d, ger->second);
  if (!comeca_com(d, p, bytes_de_texto(OBJ))) return std::nullopt;
  const std::uint64_t corpo = pular_espacos(d, p + OBJ.size());

  ObjetoPdf obj;
  obj.num = num->first;
  obj.geracao = ger->first;
  obj.inicio = inicio;
  std::uint64_t limite = achar_limite(d, corpo);

  // The dictionary may not reach past the next header: an unclosed string or dictionary would
  // otherwise run to the end of the file for every object the scan reads. Only when that header
  // stands inside one of the dictionary's own strings does the dictionary read on past it, on the
  // scan's budget.
  auto dic = ler_dicionario(d.first(limite), corpo);
  if (!dic && folga && limite < n) {
    dic = ler_dicionario_ate(d, corpo, limite, *folga);
    if (dic && !cabecalhos_so_em_strings(d, *dic)) dic.reset();
    if (dic) limite = achar_limite(d, dic->termino);
  }
  // A dictionary that does not read whole keeps every entry that still reads, written anew.
  std::optional<Resgate> resgate;
  if (!dic && comeca_com(d, corpo, bytes_de_texto("<<"))) {
    resgate = resgatar_dicionario(d.first(limite), corpo);
  }
  if (dic || resgate) {
    const Texto texto_dic =
        dic ? Texto::da_vista(d.subspan(dic->inicio, dic->termino - dic->inicio))
            : Texto::proprio(std::move(resgate->texto));
    const auto lido = dic ? dic : ler_dicionario_do_texto(texto_dic.bytes);
    const std::optional<std::uint64_t> termino = dic ? dic->termino : resgate->termino;
    if (resgate) {
      obj.estado = EstadoParte::ComErros;
      obj.obs = traduzir("pdf-obs-dicionario-resgatado");
    }
    const std::uint64_t depois = termino ? pular_espacos(d, *termino) : limite;
    if (termino && comeca_com(d, depois, bytes_de_texto(STREAM))) {
      std::uint64_t dados = depois + STREAM.size();
      if (dados < n && d[dados] == '\r') ++dados;
      if (dados < n && d[dados] == '\n') ++dados;
      // The entries of a dictionary read in place index the file; those of a rescued one, its
      // new text.
      const auto declarado = dic    ? inteiro_da_chave(*dic, d, "Length")
                             : lido ? inteiro_da_chave(*lido, texto_dic.bytes, "Length")
                                    : std::nullopt;
      std::optional<std::uint64_t> fim_dados;
      if (declarado && cabe(dados, *declarado, n)) {
        const std::uint64_t q = pular_espacos(d, dados + *declarado);
        if (comeca_com(d, q, bytes_de_texto(ENDSTREAM))) fim_dados = dados + *declarado;
      }
      if (!fim_dados) {
        if (const auto e = buscar_ate(d, ENDSTREAM, dados, limite)) {
          std::uint64_t fim = *e;
          if (fim > dados && d[fim - 1] == '\n') --fim;
          if (fim > dados && d[fim - 1] == '\r') --fim;
          fim_dados = fim;
        }
      }
      if (fim_dados) {
        obj.corpo =
            CorpoFluxo{texto_dic, Texto::da_vista(d.subspan(dados, *fim_dados - dados)), false};
        const std::uint64_t q = pular_espacos(d, *fim_dados);
        const auto fim_obj = buscar_ate(d, ENDOBJ, q, limite);
        obj.comprimento =
            (fim_obj ? *fim_obj + ENDOBJ.size() : std::min(q + ENDSTREAM.size(), n)) - inicio;
        return obj;
      }
      // No end: the data runs to the next header (nothing when that lies before the data).
      const std::uint64_t fim = std::max(limite, dados);
      const Bytes guardados = d.subspan(dados, std::min(fim, n) - dados);
      obj.corpo = CorpoFluxo{texto_dic, Texto::da_vista(guardados), true};
      obj.estado = EstadoParte::Parcial;
      obj.comprimento = std::max(limite, dados) - inicio;
      obj.obs = traduzir(
          "pdf-obs-fluxo-cortado",
          {{"salvos", formatar_tamanho(guardados.size())},
           {"total", declarado ? formatar_tamanho(*declarado) : traduzir("tamanho-desconhecido")}});
      return obj;
    }
    if (resgate && lido &&
        (entrada_da_chave(*lido, "Length") || entrada_da_chave(*lido, "Filter"))) {
      // What is left of a stream's dictionary without its data is no object to keep: it is read
      // as an unreadable one below.
      obj.estado = EstadoParte::Integro;
      obj.obs.clear();
    } else {
      obj.corpo = CorpoSimples{texto_dic};
      const std::uint64_t desde = termino.value_or(corpo);
      const auto fim_obj = buscar_ate(d, ENDOBJ, desde, limite);
      obj.comprimento = (fim_obj ? *fim_obj + ENDOBJ.size() : termino ? *termino : limite) - inicio;
      return obj;
    }
  }
  if (const auto fim_obj = buscar_ate(d, ENDOBJ, corpo, limite)) {
    const Bytes conteudo = aparar(d.subspan(corpo, *fim_obj - corpo));
    obj.corpo = CorpoSimples{Texto::da_vista(conteudo)};
    obj.comprimento = *fim_obj + ENDOBJ.size() - inicio;
    if (comeca_com(conteudo, 0, bytes_de_texto("<<"))) {
      obj.estado = EstadoParte::Perdido;
      obj.obs = traduzir("pdf-obs-dicionario");
      obj.dicionario_ilegivel = !resgate;
    } else if (const auto fim = pular_valor(conteudo, 0);
               !fim || pular_espacos(conteudo, *fim) != conteudo.size()) {
      // An object holds one value: anything else is what damage left in its place.
      obj.estado = EstadoParte::Perdido;
      obj.obs = traduzir("pdf-obs-valor-ilegivel");
    }
    return obj;
  }
  obj.corpo = CorpoSimples{Texto::da_vista(d.subspan(corpo, 0))};
  obj.estado = EstadoParte::Perdido;
  obj.obs = traduzir("pdf-obs-objeto-cortado");
  obj.comprimento = limite - inicio;
  return obj;
}

}  // namespace tessel::formatos::pdf
