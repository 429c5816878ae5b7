// The text engine's run: encoding, zeros, Windows-1252, closing by kind, lines, part, output
// bytes, verdict.
#include <algorithm>
#include <utility>

#include "formatos/nomes.hpp"
#include "formatos/texto/cabeca_rtf.hpp"
#include "formatos/texto/codificacao.hpp"
#include "formatos/texto/declaracao.hpp"
#include "formatos/texto/html.hpp"
#include "formatos/texto/json.hpp"
#include "formatos/texto/legado.hpp"
#include "formatos/texto/leitores.hpp"
#include "formatos/texto/lixo.hpp"
#include "formatos/texto/texto.hpp"
#include "formatos/texto/tipo.hpp"
#include "formatos/xml/fechar_xml.hpp"
#include "formatos/xml/ler_xml.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::texto {
namespace {

using nucleo::traduzir;

// The text as the run goes. It stays a range of the original for as long as nothing has to
// change it (a sound text, however large, is never copied); a conversion or the removal of zeros
// gives it bytes of its own; closers that only append keep their few bytes apart.
struct Trabalho {
  TipoTexto tipo = TipoTexto::Outro;
  Bytes vista;
  std::vector<std::uint8_t> proprio;
  bool e_proprio = false;
  std::vector<std::uint8_t> fecho;  // appended after the text by a closer

  bool limpo = true;
  bool cortado = false;
  bool estragado = false;  // stretches a burst of random bytes hit were taken out
  // Bytes taken out that stood where text was (zeroed stretches, damaged stretches, junk after a
  // cut): the text they held is lost, and they count against the share kept.
  std::uint64_t perdidos = 0;
  // The same for stretches taken out once the text was already turned into UTF-8 (from UTF-16).
  std::uint64_t perdidos_utf8 = 0;
  // Bytes taken out that are proven no text: a byte-order mark, junk before the start, zeros
  // filling the last cluster after the end.
  std::uint64_t fora = 0;
  // The file stops short of its end (a character or a value cut off, junk after the cut): how much
  // text it held is not known. A zeroed end is not such a cut: its zeros tell how long it was.
  bool sem_fim = false;
  bool zeros_no_fim = false;
  // Every byte's high bit was cleared on the way (a 7-bit transfer): which characters were hit
  // cannot be told.
  bool sete_bits = false;
  bool sem_valor = false;  // a JSON cut before its first complete value
  // Where the reader of its kind stops reading the text as it will be written.
  std::optional<FalhaLeitura> falha;
  bool marca_utf8 = false;
  bool de_utf16 = false;
  bool convertido = false;  // its bytes are no longer in the encoding the original declared
  // A sound Windows-1252 text of no particular kind, and a plain text in a legacy encoding, is
  // written back in its own bytes: its UTF-8 reading is only measured, never built.
  bool medido = false;
  std::uint64_t tamanho_medido = 0;
  std::uint64_t caracteres_medidos = 0;
  bool vazio_medido = false;

  Bytes corpo() const { return e_proprio ? Bytes(proprio) : vista; }
  void tomar(std::vector<std::uint8_t> novo) {
    proprio = std::move(novo);
    e_proprio = true;
  }
  void cortar(std::size_t n) {
    if (e_proprio) {
      proprio.resize(n);
    } else {
      vista = vista.first(n);
    }
  }
};

void anotar(Diagnostico& d, Diario& diario, std::string_view id, const nucleo::Argumentos& a = {}) {
  anotar_problema(d, diario, traduzir(id, a));
}

void informar(Diario& diario, std::string_view id) {
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO, traduzir(id));
}

void anotar_zeros(const Zeros& z, Diagnostico& d, Diario& diario) {
  anotar(d, diario, "texto-zeros",
         {{"n", std::max<std::uint64_t>(z.trechos_longos, 1)},
          {"tamanho", formatar_tamanho(z.total)}});
}

// Zero bytes stood where text was, unless they only stand before the mark a text of its kind
// opens with (an XML declaration, "{\\rtf"): what was there is lost. A zeroed end is a cut.
void tirar_zeros(Trabalho& w, bool utf8, Diagnostico& d, Diario& diario) {
  const Bytes t = w.corpo();
  const Zeros z = contar_zeros(t);
  if (z.total == 0) return;
  anotar_zeros(z, d, diario);
  std::size_t antes = 0;
  while (antes < t.size() && t[antes] == 0) ++antes;
  const Bytes resto = t.subspan(antes);
  const bool antes_da_marca =
      ((w.tipo == TipoTexto::Xml || w.tipo == TipoTexto::Html) &&
       comeca_com(resto, 0, bytes_de_texto("<?xml"))) ||
      (w.tipo == TipoTexto::Rtf && comeca_com(resto, 0, bytes_de_texto("{\\rtf")));
  std::size_t no_fim = 0;
  while (no_fim < t.size() && t[t.size() - 1 - no_fim] == 0) ++no_fim;
  std::uint64_t perdidos = z.total - (antes_da_marca ? antes : 0);
  if (antes_da_marca) w.fora += antes;
  if (no_fim > 0 && no_fim < t.size()) {
    w.cortado = true;
    w.zeros_no_fim = true;
  }
  if (perdidos > no_fim) w.estragado = true;
  std::vector<std::uint8_t> sem = sem_zeros(t, z.total);
  // A zeroed stretch that began or ended inside a character of a UTF-8 text leaves the rest of
  // that character beside it: it goes with the zeros.
  if (utf8 && !utf8_valido(Bytes(sem))) {
    const Estragos e = zeros_e_caracteres_partidos(t);
    std::vector<std::uint8_t> limpo = sem_estragos(t, e);
    if (utf8_valido(Bytes(limpo))) {
      perdidos += e.bytes - z.total;
      sem = std::move(limpo);
    }
  }
  w.perdidos += perdidos;
  w.tomar(std::move(sem));
  w.limpo = false;
}

// Zeros after the end of a text that fill its last cluster on the disk (the file's size a whole
// number of 4 KiB blocks, fewer zeros than the largest cluster of up to 64 KiB that size is a
// whole number of, after a line end or after the closing mark
// of its kind) are no part of it: how many, or 0. `forma` says how a UTF-16 text is stored.
std::size_t enchimento_no_fim(Bytes b, std::optional<Utf16> forma, TipoTexto tipo) {
  constexpr std::size_t BLOCO = 4096, MAXIMO = 64 * 1024;
  if (b.empty() || b.size() % BLOCO != 0 || b.back() != 0) return 0;
  std::size_t inicio = b.size();
  while (inicio > 0 && b[inicio - 1] == 0) --inicio;
  if (inicio == 0) return 0;
  std::uint8_t ultimo = 0;
  if (forma) {
    inicio += inicio % 2;  // the zero high byte of the last unit is the text's
    if (inicio < 2 + forma->inicio) return 0;
    const std::uint8_t alto = forma->grande ? b[inicio - 2] : b[inicio - 1];
    if (alto != 0) return 0;
    ultimo = forma->grande ? b[inicio - 1] : b[inicio - 2];
  } else {
    ultimo = b[inicio - 1];
  }
  // They fill no more than one cluster: the largest one the file's size is a whole number of.
  std::size_t cluster = BLOCO;
  while (cluster < MAXIMO && b.size() % (2 * cluster) == 0) cluster *= 2;
  const std::size_t zeros = b.size() - inicio;
  if (zeros == 0 || zeros >= cluster) return 0;
  const bool fim_de_linha = ultimo == '\n' || ultimo == '\r';
  const bool fecho = (ultimo == '}' && (tipo == TipoTexto::Json || tipo == TipoTexto::Rtf)) ||
                     (ultimo == ']' && tipo == TipoTexto::Json) ||
                     (ultimo == '>' && (tipo == TipoTexto::Xml || tipo == TipoTexto::Html));
  return fim_de_linha || fecho ? zeros : 0;
}

// The damaged stretches `e` names taken out of the text and reported; false when there are none.
bool retirar(Trabalho& w, const Estragos& e, Diagnostico& d, Diario& diario) {
  if (e.faixas.empty()) return false;
  anotar(
      d, diario, "texto-estragos",
      {{"n", static_cast<std::uint64_t>(e.faixas.size())}, {"tamanho", formatar_tamanho(e.bytes)}});
  w.tomar(sem_estragos(w.corpo(), e));
  w.limpo = false;
  w.estragado = true;
  w.perdidos += e.bytes;
  return true;
}

// Stretches hit by bursts of random bytes (control bytes, bytes that are not UTF-8) taken out.
void tirar_estragos(Trabalho& w, Diagnostico& d, Diario& diario) {
  retirar(w, achar_estragos(w.corpo()), d, diario);
}

// Random bytes before the start, after a cut or in bursts go: none of them is the text's, and
// the reader of its kind would stop at the first. Bytes taken from inside or from the end of the
// text may have stood where text was, so such a copy is never called whole.
void tirar_lixo(Trabalho& w, Diagnostico& d, Diario& diario) {
  if (const std::size_t inicio = inicio_apos_lixo(w.vista, w.tipo); inicio > 0) {
    anotar(d, diario, "texto-lixo-inicio", {{"tamanho", formatar_tamanho(inicio)}});
    w.fora += inicio;
    w.vista = w.vista.subspan(inicio);
    w.limpo = false;
  }
  if (std::size_t fim = fim_antes_do_lixo(w.vista); fim < w.vista.size()) {
    // An RTF is closed after its last whole group, not in the middle of a control word.
    if (w.tipo == TipoTexto::Rtf) fim = fim_de_grupo_rtf(w.vista, fim);
    anotar(d, diario, "texto-lixo-fim", {{"tamanho", formatar_tamanho(w.vista.size() - fim)}});
    w.perdidos += w.vista.size() - fim;
    w.vista = w.vista.first(fim);
    w.limpo = false;
    w.cortado = true;
    w.sem_fim = true;
  }
  tirar_estragos(w, d, diario);
}

// A sound Windows-1252 text of a kind whose readers take UTF-8 unless told otherwise (JSON always;
// XML that declares no other encoding; HTML that declares UTF-8) reads wrong as it stands.
bool latin1_contradiz_tipo(Bytes t, TipoTexto tipo) {
  switch (tipo) {
    case TipoTexto::Json: return true;
    case TipoTexto::Xml: return declara_utf8(t, tipo).value_or(true);
    case TipoTexto::Html: return declara_utf8(t, tipo).value_or(false);
    case TipoTexto::Rtf:
    case TipoTexto::Outro: return false;
  }
  return false;
}

// A text in a legacy encoding keeps it: what damage did is taken out in its own terms (zero bytes,
// bytes the encoding cannot read, control bytes), and only kinds whose readers take UTF-8 are
// read into UTF-8 (a plain text stays in its own bytes, measured).
void ler_em_legado(Trabalho& w, const Legado& legado, Diagnostico& d, Diario& diario) {
  if (const LixoLegado lixo = achar_lixo_legado(w.vista, legado.nome);
      lixo.inicio > 0 || lixo.fim < w.vista.size()) {
    if (lixo.inicio > 0) {
      anotar(d, diario, "texto-lixo-inicio", {{"tamanho", formatar_tamanho(lixo.inicio)}});
      w.fora += lixo.inicio;
    }
    if (lixo.fim < w.vista.size()) {
      anotar(d, diario, "texto-lixo-fim",
             {{"tamanho", formatar_tamanho(w.vista.size() - lixo.fim)}});
      w.perdidos += w.vista.size() - lixo.fim;
      w.cortado = true;
      w.sem_fim = true;
    }
    w.vista = w.vista.subspan(lixo.inicio, lixo.fim - lixo.inicio);
    w.limpo = false;
  }
  tirar_zeros(w, false, d, diario);
  Estragos estragos = achar_lixo_legado(w.corpo(), legado.nome).estragos;
  // A character cut short at the very end: the file was cut there, and how much it held is unknown.
  if (!estragos.faixas.empty() && estragos.faixas.back().fim == w.corpo().size() &&
      estragos.faixas.back().fim - estragos.faixas.back().inicio < 4) {
    const std::size_t n = estragos.faixas.back().fim - estragos.faixas.back().inicio;
    estragos.faixas.pop_back();
    estragos.bytes -= n;
    w.cortar(w.corpo().size() - n);
    w.limpo = false;
    w.cortado = true;
    w.sem_fim = true;
  }
  retirar(w, estragos, d, diario);
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            traduzir("texto-codificacao", {{"codificacao", legado.nome}}));
  const bool contradiz =
      w.tipo == TipoTexto::Json || (w.tipo == TipoTexto::Xml && !legado.declarado) ||
      (w.tipo == TipoTexto::Html && declara_utf8(w.corpo(), w.tipo).value_or(false));
  if (contradiz) {
    anotar(d, diario, "texto-codificacao-convertida", {{"codificacao", legado.nome}});
    w.limpo = false;
  }
  if (w.tipo == TipoTexto::Outro) {
    const LeituraLegado l = ler_legado(w.corpo(), legado.nome, false);
    w.medido = true;
    w.tamanho_medido = l.tamanho_utf8;
    w.caracteres_medidos = l.caracteres;
    w.vazio_medido = l.so_brancos;
    return;
  }
  w.tomar(ler_legado(w.corpo(), legado.nome, true).utf8);
  w.convertido = true;
}

void ler_codificacao(Trabalho& w, Bytes bytes, Diagnostico& d, Diario& diario) {
  // RTF keeps its own bytes: its 8-bit characters belong to the code page its header names, and
  // a reader of RTF would misread them once turned into UTF-8. From UTF-16 it becomes ASCII with
  // RTF's own escapes for the other characters.
  const bool rtf = w.tipo == TipoTexto::Rtf;
  if (const std::size_t e = enchimento_no_fim(bytes, ler_utf16(bytes), w.tipo); e > 0) {
    anotar(d, diario, "texto-enchimento", {{"tamanho", formatar_tamanho(e)}});
    w.fora += e;
    bytes = bytes.first(bytes.size() - e);
    w.limpo = false;
  }
  if (const auto forma = ler_utf16(bytes)) {
    TextoUtf16 t = rtf ? utf16_para_rtf(bytes, *forma) : utf16_para_utf8(bytes, *forma);
    w.tomar(std::move(t.texto));
    w.de_utf16 = true;
    w.convertido = true;
    // UTF-16, every unit whole and no control character among them (a flipped byte of "ç" makes
    // one), is a sound text, behind a byte-order mark or not (the zero bytes of its ASCII tell its
    // byte order): it stays as it is. Otherwise it becomes UTF-8, without the stretches damage hit.
    const bool impar = (bytes.size() - forma->inicio - t.soltos) % 2 != 0;
    const bool sao = !rtf && t.quebrados == 0 && t.zeros.total == 0 && !impar && t.soltos == 0 &&
                     !forma->sete_bits && achar_estragos(w.corpo()).faixas.empty();
    if (sao) {
      informar(diario, forma->inicio == 2 ? "texto-utf16-mantido" : "texto-utf16-sem-marca");
      return;
    }
    w.limpo = false;
    informar(diario, "texto-utf16");
    if (forma->inicio > 0) w.fora += forma->inicio;
    if (impar) {  // a unit cut in two at the end
      w.sem_fim = true;
      w.cortado = true;
    }
    if (t.soltos > 0) {
      // Bytes that were never the text's: the units after each read as they did before it.
      anotar(d, diario, "texto-utf16-soltos", {{"n", t.soltos}});
      w.fora += t.soltos;
    }
    if (forma->sete_bits) {
      anotar(d, diario, "texto-sete-bits");
      w.sete_bits = true;
      w.estragado = true;
    }
    if (t.zeros.total > 0) {
      anotar_zeros(t.zeros, d, diario);
      w.perdidos += t.zeros.total;
      w.estragado = true;
    }
    if (!rtf) {
      const std::uint64_t antes = w.perdidos;
      tirar_estragos(w, d, diario);
      w.perdidos_utf8 += w.perdidos - antes;
      w.perdidos = antes;
    }
    return;
  }
  w.vista = bytes;
  if (comeca_com(bytes, 0, Bytes(MARCA_UTF8))) {
    w.vista = bytes.subspan(3);
    w.marca_utf8 = true;
    w.fora += 3;
  }
  if (utf8_em_sete_bits(w.vista)) {
    anotar(d, diario, "texto-sete-bits");
    w.sete_bits = true;
    w.estragado = true;
    w.limpo = false;
  }
  if (!rtf && !utf8_valido(w.vista)) {
    if (const auto legado = achar_legado(w.vista, w.tipo)) {
      ler_em_legado(w, *legado, d, diario);
      return;
    }
  }
  tirar_lixo(w, d, diario);
  tirar_zeros(w, true, d, diario);

  if (rtf || utf8_valido(w.corpo())) return;
  if (retirar(w, indefinidos_1252(w.corpo()), d, diario) && utf8_valido(w.corpo())) return;
  const LeituraLatin1 m = medir_latin1(w.corpo());
  // A UTF-8 text whose only flaw is a character cut short at its very end was cut there: the
  // bytes of that character go, and the rest stays as it is (read as Windows-1252, they would
  // add a character the text never had).
  const std::size_t cortada = sequencia_cortada_no_fim(w.corpo());
  if (m.misto() && cortada > 0 && m.convertidos == cortada) {
    w.cortar(w.corpo().size() - cortada);
    w.limpo = false;
    w.cortado = true;
    w.sem_fim = true;
    return;
  }
  if (m.misto()) {
    w.tomar(converter_latin1(w.corpo(), m));
    w.convertido = true;
    w.limpo = false;
    anotar(d, diario, "texto-latin1-misturado", {{"n", m.convertidos}});
    return;
  }
  informar(diario, "texto-latin1");
  if (latin1_contradiz_tipo(w.corpo(), w.tipo)) {
    anotar(d, diario, "texto-latin1-convertido");
    w.limpo = false;
  }
  if (w.tipo == TipoTexto::Outro && w.limpo) {
    w.medido = true;
    w.tamanho_medido = m.tamanho_utf8;
    w.caracteres_medidos = w.corpo().size();
    w.vazio_medido = so_espacos_1252(w.corpo());
    return;
  }
  w.tomar(converter_latin1(w.corpo(), m));
  w.convertido = true;
}

// Whether `fechado` is `t` with only blanks after its last ">" dropped.
bool so_brancos_a_menos(Bytes t, Bytes fechado) {
  if (fechado.size() > t.size() || !std::equal(fechado.begin(), fechado.end(), t.begin()))
    return false;
  return std::all_of(
      t.begin() + static_cast<std::ptrdiff_t>(fechado.size()), t.end(),
      [](std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

void fechar(Trabalho& w, Diagnostico& d, Diario& diario) {
  const Bytes t = w.corpo();
  const auto cortou = [&](std::string_view id) {
    anotar(d, diario, id);
    w.limpo = false;
    w.cortado = true;
    // Closed where it stops: unless zeros stood for its end, how much more it held is unknown.
    if (!w.zeros_no_fim) w.sem_fim = true;
  };
  switch (w.tipo) {
    case TipoTexto::Json: {
      FechoJson f = fechar_json(t);
      // Several values one per line (JSON Lines) never close into one: only the last line can
      // have been cut, and it is closed on its own (or dropped, when nothing of it is whole); a
      // fault in another line is that line's.
      if (f.resultado == FechoJson::Resultado::Erros) {
        if (const auto linhas = ler_json_linhas({t})) {
          if (!linhas->falha_na_ultima) return;
          const std::size_t inicio = linhas->inicio_da_ultima;
          FechoJson u = fechar_json(t.subspan(inicio));
          if (u.resultado == FechoJson::Resultado::Vazio) {
            u.corte = 0;
          } else if (u.resultado != FechoJson::Resultado::Fechado) {
            return;
          }
          w.cortar(inicio + u.corte);
          w.fecho = std::move(u.fecho);
          cortou("texto-json-fechado");
          return;
        }
      }
      if (f.resultado == FechoJson::Resultado::Vazio) {
        anotar(d, diario, "texto-json-vazio");
        w.sem_valor = true;
      }
      if (f.resultado != FechoJson::Resultado::Fechado) return;
      w.cortar(f.corte);
      w.fecho = std::move(f.fecho);
      cortou("texto-json-fechado");
      return;
    }
    case TipoTexto::Xml: {
      auto r = fechar_xml(t);
      if (!r || so_brancos_a_menos(t, Bytes(*r))) return;
      // A text the parser reads well up to far before its end was not cut there: a fault inside
      // it (a quote lost to a flipped bit) would have the closer drop all that follows.
      if (const LeituraXml l = ler_xml(t); !l.documento_inteiro && l.bem_formado + 4096 < t.size())
        return;
      w.tomar(std::move(*r));
      cortou("texto-xml-fechado");
      return;
    }
    case TipoTexto::Html: {
      FechoHtml f = fechar_html(t);
      if (!f.cortado || (f.fecho.empty() && so_brancos_a_menos(t, t.first(f.corte)))) return;
      if (f.corte == 0 && f.fecho.empty()) return;
      w.cortar(f.corte);
      w.fecho = std::move(f.fecho);
      cortou("texto-xml-fechado");
      return;
    }
    case TipoTexto::Rtf: {
      // A body whose head was lost gets one: no reader opens an RTF that does not start as one.
      if (auto c = refazer_cabeca_rtf(t)) {
        std::vector<std::uint8_t> novo = std::move(c->cabeca);
        novo.insert(novo.end(), t.begin() + static_cast<std::ptrdiff_t>(c->inicio_do_corpo),
                    t.end());
        anotar(d, diario, "texto-rtf-cabecalho", {{"pagina", std::to_string(c->pagina)}});
        w.perdidos += c->inicio_do_corpo;
        w.tomar(std::move(novo));
        w.limpo = false;
        w.estragado = true;
      }
      if (const auto fechos = fechos_antes_do_fim_rtf(w.corpo()); !fechos.empty()) {
        Estragos e;
        for (const std::size_t p : fechos) e.faixas.push_back({p, p + 1});
        e.bytes = fechos.size();
        anotar(d, diario, "texto-estragos",
               {{"n", static_cast<std::uint64_t>(fechos.size())},
                {"tamanho", formatar_tamanho(e.bytes)}});
        w.tomar(sem_estragos(w.corpo(), e));
        w.limpo = false;
        w.estragado = true;
        w.perdidos += e.bytes;
      }
      const Bytes rtf = w.corpo();
      ContadorRtf chaves;
      chaves.alimentar(rtf);
      const std::uint64_t p = chaves.profundidade();
      if (p == 0) return;
      // A text cut just after a backslash loses that backslash: the braces must close groups.
      if (chaves.escape_pendente()) w.cortar(rtf.size() - 1);
      w.fecho.assign(static_cast<std::size_t>(p), '}');  // no more than the braces in the text
      cortou("texto-rtf-fechado");
      return;
    }
    case TipoTexto::Outro: return;
  }
}

// The reader of the text's kind, asked about the text as it will be written. A fault it finds is
// the user's to know, with its place: the text is kept, but not as a sound one.
void ler_como_tipo(Trabalho& w, Diagnostico& d, Diario& diario) {
  if (w.sem_valor || w.medido) return;
  w.falha = falha_de_leitura({w.corpo(), Bytes(w.fecho)}, w.tipo);
  if (!w.falha) return;
  const char* id = w.tipo == TipoTexto::Json  ? "texto-json-erros"
                   : w.tipo == TipoTexto::Rtf ? "texto-rtf-erros"
                                              : "texto-xml-erros";
  anotar(d, diario, id, {{"linha", w.falha->linha}, {"coluna", w.falha->coluna}});
}

std::uint64_t contar_linhas(const Trabalho& w) {
  const Bytes t = w.corpo();
  auto n = static_cast<std::uint64_t>(std::count(t.begin(), t.end(), std::uint8_t{'\n'}));
  if (!w.fecho.empty() || (!t.empty() && t.back() != '\n')) ++n;
  return n;
}

bool tem_nao_ascii(Bytes t) {
  return std::any_of(t.begin(), t.end(), [](std::uint8_t c) { return c >= 0x80; });
}

// The characters of a UTF-8 text: its bytes that start one.
std::uint64_t caracteres_utf8(Bytes t) {
  return static_cast<std::uint64_t>(
      std::count_if(t.begin(), t.end(), [](std::uint8_t c) { return (c & 0xC0) != 0x80; }));
}

// The share in characters: those of the text the copy keeps (closers the repair appended are not
// the text's), over those the file's bytes stood for. Bytes taken out where text stood count at the
// rate the rest of the text holds characters; where the end was cut off, or a transfer cleared
// every high bit, what the file held is not known.
Medida medir(const Trabalho& w, std::uint64_t tamanho) {
  const Bytes t = w.corpo();
  Medida m;
  if (w.medido) {
    m.lido = w.caracteres_medidos;
  } else if (w.tipo == TipoTexto::Rtf) {
    m.lido = t.size();  // its own bytes, one character each but for its escapes
  } else {
    m.lido = caracteres_utf8(t);
  }
  if (w.sem_fim || w.sete_bits) return m;
  const auto em_caracteres = [&](std::uint64_t perdidos, std::uint64_t base) -> std::uint64_t {
    if (perdidos == 0) return 0;
    if (base == 0 || m.lido == 0) return perdidos;
    return static_cast<std::uint64_t>(static_cast<long double>(perdidos) *
                                          static_cast<long double>(m.lido) /
                                          static_cast<long double>(base) +
                                      0.5L);
  };
  const std::uint64_t fora = std::min(tamanho, somar_saturado(w.fora, w.perdidos));
  m.declarado = somar_saturado(m.lido, somar_saturado(em_caracteres(w.perdidos, tamanho - fora),
                                                      em_caracteres(w.perdidos_utf8, t.size())));
  return m;
}

Saida montar_saida(Trabalho& w, std::string_view extensao) {
  const bool marca = w.marca_utf8 || (w.tipo == TipoTexto::Outro && w.de_utf16) ||
                     (extensao == "csv" && !w.limpo && !w.medido &&
                      (tem_nao_ascii(w.corpo()) || tem_nao_ascii(w.fecho)));
  Saida s;
  if (marca) s.anexar({std::begin(MARCA_UTF8), std::end(MARCA_UTF8)});
  if (w.e_proprio) {
    s.anexar(std::move(w.proprio));
  } else {
    s.anexar_trecho(w.vista);
  }
  s.anexar(std::move(w.fecho));
  return s;
}

}  // namespace

ResultadoMotor motor_texto(std::span<const std::uint8_t> bytes, std::string_view extensao,
                           Diario& diario) {
  ResultadoMotor r;
  Diagnostico& d = r.diagnostico;
  d = novo_diagnostico("texto", bytes.size());
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            traduzir("texto-examinando", {{"tamanho", formatar_tamanho(bytes.size())}}));

  Trabalho w;
  w.tipo = tipo_texto(extensao);
  ler_codificacao(w, bytes, d, diario);
  if (!w.medido) fechar(w, d, diario);
  // A converted text says it is UTF-8 before its reader judges it as it will be written.
  if (w.convertido && w.e_proprio) declarar_utf8(w.proprio, w.tipo);
  ler_como_tipo(w, d, diario);

  const std::string linhas = traduzir("texto-linhas", {{"n", contar_linhas(w)}});
  const std::uint64_t comprimento = w.medido ? w.tamanho_medido : w.corpo().size() + w.fecho.size();
  const EstadoParte estado = w.cortado || w.estragado ? EstadoParte::Parcial
                             : w.falha                ? EstadoParte::ComErros
                                                      : EstadoParte::Integro;
  std::string observacao;
  if (w.falha) {
    observacao =
        traduzir("texto-obs-erro", {{"linha", w.falha->linha}, {"coluna", w.falha->coluna}});
  } else if (w.cortado) {
    observacao = traduzir("texto-obs-final");
  } else if (w.estragado) {
    observacao = traduzir("texto-obs-estragos");
  }
  // What was taken out where text stood counts against the share, in the text's own bytes.
  std::optional<std::uint64_t> esperado;
  if (w.perdidos > 0) esperado = comprimento + w.perdidos;
  d.partes.push_back(Parte{traduzir("texto-parte", {{"linhas", linhas}}), estado, esperado,
                           comprimento, std::move(observacao)});
  d.medida = medir(w, bytes.size());

  const bool vazio =
      w.sem_valor || (w.fecho.empty() && (w.medido ? w.vazio_medido : so_espacos(w.corpo())));
  if (vazio) {
    concluir(d, diario, Veredito::Irrecuperavel, traduzir("texto-concl-nada"));
    return r;
  }
  d.bytes_esperados = bytes.size();
  d.bytes_recuperados = comprimento;
  if (w.falha && !w.cortado && !w.estragado) {
    // Written as the repair left it (the original itself when nothing else needed mending), so
    // the user still has every character; the verdict says that readers will stop at the fault.
    if (w.limpo) {
      r.saida.anexar_trecho(bytes);
    } else {
      r.saida = montar_saida(w, extensao);
    }
    concluir(
        d, diario, Veredito::ParcialmenteRecuperavel,
        traduzir("texto-concl-erros",
                 {{"linhas", linhas}, {"linha", w.falha->linha}, {"coluna", w.falha->coluna}}));
  } else if (w.limpo) {
    r.saida.anexar_trecho(bytes);
    concluir(d, diario, Veredito::Saudavel, traduzir("texto-concl-saudavel", {{"linhas", linhas}}));
  } else if (w.cortado) {
    r.saida = montar_saida(w, extensao);
    concluir(d, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("texto-concl-parcial", {{"linhas", linhas}}));
  } else if (w.estragado) {
    r.saida = montar_saida(w, extensao);
    concluir(d, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("texto-concl-estragos", {{"linhas", linhas}}));
  } else {
    r.saida = montar_saida(w, extensao);
    concluir(d, diario, Veredito::Reparavel,
             traduzir("texto-concl-reparavel", {{"linhas", linhas}}));
  }
  return r;
}

}  // namespace tessel::formatos::texto
