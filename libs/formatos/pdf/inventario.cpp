// The object inventory: every object physically present, the objects inside compressed object
// streams, and one object per number in the map the rebuild works on.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "formatos/pdf/cripto.hpp"
#include "formatos/pdf/dicionarios.hpp"
#include "formatos/pdf/fases.hpp"
#include "formatos/pdf/filtros.hpp"
#include "formatos/pdf/lexico.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

Bytes aparar_espacos(Bytes b) {
  while (!b.empty() && e_espaco(b.front())) b = b.subspan(1);
  while (!b.empty() && e_espaco(b.back())) b = b.first(b.size() - 1);
  return b;
}

// The objects of one decoded object stream, cut ones included. When the stream's data failed to
// decode whole (`danificado`: a Flate error or a wrong check value), what it gave may hold wrong
// bytes anywhere, even where every value still parses: no object of it is whole.
void ler_pacote(const ObjetoPdf& pacote, std::shared_ptr<const std::vector<std::uint8_t>> dados,
                std::uint64_t n, std::uint64_t primeiro, bool danificado,
                std::vector<ObjetoPdf>& saida) {
  using nucleo::traduzir;
  const Bytes decodificado(*dados);
  const auto numeros =
      ler_inteiros(decodificado.first(std::min<std::uint64_t>(decodificado.size(), primeiro)));
  const std::uint64_t pares = std::min<std::uint64_t>(n, numeros.size() / 2);
  for (std::uint64_t i = 0; i < pares; ++i) {
    const std::uint64_t num = numeros[2 * i];
    if (num > MAIOR_NUMERO_OBJETO) continue;  // not an object number
    ObjetoPdf obj;
    obj.num = num;
    obj.inicio = pacote.inicio;
    obj.pacote = std::pair{pacote.num, i};
    const auto comeco = somar(primeiro, numeros[2 * i + 1]);
    const auto fim = i + 1 < pares ? somar(primeiro, numeros[2 * i + 3])
                                   : std::optional<std::uint64_t>(decodificado.size());
    if (comeco && fim && *comeco < decodificado.size() && *fim <= decodificado.size() &&
        *comeco < *fim) {
      const Bytes valor = aparar_espacos(decodificado.subspan(*comeco, *fim - *comeco));
      obj.corpo = CorpoSimples{Texto{valor, dados}};
      obj.comprimento = valor.size();
      if (valor.empty() || !pular_valor(valor, 0)) {
        // A dictionary keeps every entry that still reads.
        if (auto resgate = resgatar_dicionario(valor, 0)) {
          obj.corpo = CorpoSimples{Texto::proprio(std::move(resgate->texto))};
          obj.estado = EstadoParte::ComErros;
          obj.obs = traduzir("pdf-obs-dicionario-resgatado");
        } else {
          obj.estado = EstadoParte::Perdido;
          obj.obs = traduzir("pdf-obs-valor-cortado");
        }
      } else if (danificado) {
        obj.estado = EstadoParte::ComErros;
        obj.obs = traduzir("pdf-obs-pacote-danificado");
      }
    } else {
      obj.corpo = CorpoSimples{Texto{decodificado.first(0), dados}};
      obj.estado = EstadoParte::Perdido;
      obj.obs = traduzir("pdf-obs-pacote-cortado");
    }
    saida.push_back(std::move(obj));
  }
}

// Whether the object the map holds stays when `novo` comes with the same number.
// Whether `antigo` outranks `novo`: an unreadable object never beats a readable one, and a stream
// that was cut never beats one read whole (a stray copy of part of an object, left by a sector
// written over or a section moved, must not replace the object itself).
int peso(const ObjetoPdf& o) {
  if (o.estado == EstadoParte::Perdido) return 0;
  if (o.estado == EstadoParte::Parcial || o.estado == EstadoParte::ComErros) return 1;
  return 2;
}

bool linearizado(const ObjetoPdf& o) {
  const auto dic = dicionario_do_objeto(o);
  return dic && entrada_da_chave(*dic, "Linearized");
}

// The value of `chave` in the dictionary `texto`.
std::optional<Bytes> valor_em(Bytes texto, std::string_view chave) {
  const auto dic = ler_dicionario_do_texto(texto);
  if (!dic) return std::nullopt;
  return valor_da_chave(*dic, texto, chave);
}
// A value as written, or the plain body of the object it names when that object reads.
std::optional<Bytes> seguir(const MapaObjetos& mapa, Bytes valor) {
  const auto ref = ler_referencia(valor);
  if (!ref) return valor;
  const auto it = mapa.find(ref->first);
  if (it == mapa.end() || it->second.estado == EstadoParte::Perdido) return std::nullopt;
  const auto* s = std::get_if<CorpoSimples>(&it->second.corpo);
  if (!s) return std::nullopt;
  return s->bytes.bytes;
}

// A font dictionary of which not one entry reads is put back as an empty dictionary, as readers
// take it (a font they cannot name still draws its text with one of their own); what draws with
// it is then damaged. Only an object a /Font resource names and nothing cites as page content:
// in place of a content stream an empty dictionary would leave the copy's page invalid.
void devolver_fontes_ilegiveis(MapaObjetos& mapa) {
  std::unordered_set<std::uint64_t> fontes, conteudos;
  // An object many pages name (shared resources, a font table) is followed once.
  std::unordered_set<std::uint64_t> arranjos, recursos_vistos, tabelas;
  const auto uma_vez = [&](std::unordered_set<std::uint64_t>& vistos,
                           Bytes valor) -> std::optional<Bytes> {
    const auto ref = ler_referencia(valor);
    if (ref && !vistos.insert(ref->first).second) return std::nullopt;
    return seguir(mapa, valor);
  };
  for (const auto& [num, o] : mapa) {
    if (o.estado == EstadoParte::Perdido) continue;
    const Bytes texto = texto_dicionario(o).bytes;
    const auto dic = ler_dicionario_do_texto(texto);
    if (!dic) continue;
    if (const auto c = valor_da_chave(*dic, texto, "Contents")) {
      for (const auto& [ref, ger] : coletar_referencias(*c)) conteudos.insert(ref);
      if (const auto alvo = ler_referencia(*c) ? uma_vez(arranjos, *c) : std::nullopt) {
        for (const auto& [ref, ger] : coletar_referencias(*alvo)) conteudos.insert(ref);
      }
    }
    const auto r = valor_da_chave(*dic, texto, "Resources");
    const auto recursos = r ? uma_vez(recursos_vistos, *r) : std::nullopt;
    const auto f = recursos ? valor_em(*recursos, "Font") : std::nullopt;
    const auto tabela = f ? uma_vez(tabelas, *f) : std::nullopt;
    if (!tabela) continue;
    for (const auto& [ref, ger] : coletar_referencias(*tabela)) fontes.insert(ref);
  }
  for (auto& [num, o] : mapa) {
    if (!o.dicionario_ilegivel || o.estado != EstadoParte::Perdido || !fontes.contains(num) ||
        conteudos.contains(num)) {
      continue;
    }
    o.corpo = CorpoSimples{Texto::proprio("<< >>")};
    o.estado = EstadoParte::ComErros;
  }
}

}  // namespace

std::vector<ObjetoPdf> varrer_objetos(Bytes dados) {
  std::vector<ObjetoPdf> lista;
  std::uint64_t c = 0;
  std::uint64_t folga = dados.size();  // what dictionaries may read past a header, in all
  while (const auto h = buscar(dados, bytes_de_texto("obj"), c)) {
    c = *h + 3;
    const auto inicio = achar_inicio_objeto(dados, *h);
    if (!inicio) continue;
    auto obj = ler_objeto(dados, *inicio, &folga);
    if (!obj) continue;
    c = std::max(c, obj->inicio + obj->comprimento);
    lista.push_back(std::move(*obj));
  }
  return lista;
}

std::uint64_t separar_alheios(std::vector<ObjetoPdf>& lista, const ExamePdf& exame) {
  const auto& lugares = exame.lugares_conferidos;
  // Objects standing where the chain places nothing, between two places it shows right, whose
  // number the chain places somewhere that no longer holds it: the file's own objects moved (a
  // section shifted or swapped) move together, each as far as the others, while another file's
  // objects stand where that file had them. Each one's shift from its listed place, and how many
  // share it.
  const auto entre_conferidos = [&](const ObjetoPdf& o) {
    if (o.pacote || exame.posicoes_listadas.contains(o.inicio)) return false;
    const auto depois = std::upper_bound(lugares.begin(), lugares.end(), o.inicio);
    if (depois == lugares.begin() || depois == lugares.end()) return false;
    // At least one side is an object where the chain says: a chain that lists nothing around
    // (a table emptied, say) knows nothing of the place.
    const auto objeto = [&](std::uint64_t p) { return exame.posicoes_listadas.contains(p); };
    return objeto(*(depois - 1)) || objeto(*depois);
  };
  const auto desvio = [&](const ObjetoPdf& o) -> std::optional<std::int64_t> {
    const auto numero = exame.numeros_listados.find(o.num);
    if (numero == exame.numeros_listados.end() || numero->second.no_lugar) return std::nullopt;
    return static_cast<std::int64_t>(o.inicio - numero->second.posicao);
  };
  std::unordered_map<std::int64_t, std::uint64_t> desvios;
  std::uint64_t deslocados = 0;
  for (const auto& o : lista) {
    if (!entre_conferidos(o)) continue;
    if (const auto d = desvio(o)) {
      ++desvios[*d];
      ++deslocados;
    }
  }
  std::uint64_t alheios = 0;
  std::erase_if(lista, [&](const ObjetoPdf& o) {
    if (!entre_conferidos(o)) return false;
    const auto numero = exame.numeros_listados.find(o.num);
    if (numero == exame.numeros_listados.end()) {
      ++alheios;
      return true;
    }
    if (numero->second.no_lugar) return true;  // a stray copy
    // Alone in its shift among several moved objects: not moved with the file's own.
    if (deslocados > 1 && desvios[*desvio(o)] == 1) {
      ++alheios;
      return true;
    }
    return false;
  });
  return alheios;
}

void abrir_pacotes(std::vector<ObjetoPdf>& lista, Diagnostico& diag, Diario& diario,
                   const ChaveArquivo* chave) {
  using nucleo::traduzir;
  std::vector<ObjetoPdf> novos;
  std::uint64_t abertos = 0;
  std::uint64_t orcamento = LIMITE_PACOTES;  // decoded bytes all streams may still hold
  for (const auto& obj : lista) {
    if (tipo_do_objeto(obj) != "ObjStm") continue;
    const auto* fluxo = std::get_if<CorpoFluxo>(&obj.corpo);
    if (!fluxo) continue;
    const Bytes texto = fluxo->dicionario.bytes;
    const auto dic = ler_dicionario_do_texto(texto);
    if (!dic) continue;
    const std::uint64_t n = inteiro_da_chave(*dic, texto, "N").value_or(0);
    const std::uint64_t primeiro = inteiro_da_chave(*dic, texto, "First").value_or(0);
    std::vector<std::uint8_t> claro;
    if (chave) claro = decifrar(*chave, obj.num, obj.geracao, fluxo->dados.bytes);
    Conferencia conferencia;
    auto dados = decodificar_fluxo(texto, *dic, chave ? Bytes(claro) : fluxo->dados.bytes,
                                   std::min(orcamento, LIMITE_DECODIFICADO), &conferencia);
    if (!dados) {
      anotar_problema(diag, diario, traduzir("pdf-pacote-nao-suportado", {{"num", obj.num}}));
      continue;
    }
    ++abertos;
    orcamento -= std::min<std::uint64_t>(orcamento, dados->size());
    ler_pacote(obj, std::make_shared<const std::vector<std::uint8_t>>(std::move(*dados)), n,
               primeiro, conferencia.erro, novos);
  }
  if (abertos > 0) {
    registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
              traduzir("pdf-pacotes", {{"pacotes", abertos}, {"n", novos.size()}}));
  }
  for (auto& o : novos) lista.push_back(std::move(o));
}

void acertar_comprimentos(Bytes dados, std::vector<ObjetoPdf>& lista) {
  // The numbers that objects of the file hold, as the map will pick them (the later whole one).
  std::unordered_map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> numeros;
  for (const auto& o : lista) {
    const auto* s = std::get_if<CorpoSimples>(&o.corpo);
    if (!s || o.estado != EstadoParte::Integro) continue;
    const auto valor = inteiro_puro(s->bytes.bytes);
    if (!valor) continue;
    auto [it, novo] = numeros.try_emplace(o.num, o.inicio, *valor);
    if (!novo && o.inicio >= it->second.first) it->second = {o.inicio, *valor};
  }
  if (numeros.empty()) return;
  for (auto& o : lista) {
    auto* f = std::get_if<CorpoFluxo>(&o.corpo);
    if (!f || f->cortado || !f->dados.na_vista() || !f->dicionario.na_vista()) continue;
    const Bytes texto = f->dicionario.bytes;
    const auto dic = ler_dicionario_do_texto(texto);
    if (!dic) continue;
    const auto valor = valor_da_chave(*dic, texto, "Length");
    const auto ref = valor ? ler_referencia(*valor) : std::nullopt;
    if (!ref) continue;
    const auto it = numeros.find(ref->first);
    if (it == numeros.end()) continue;
    const std::uint64_t declarado = it->second.second;
    const Bytes atual = f->dados.bytes;
    if (declarado == atual.size()) continue;
    const auto inicio = static_cast<std::uint64_t>(atual.data() - dados.data());
    if (!cabe(inicio, declarado, dados.size())) continue;
    // Trusted only where it lands on the same `endstream` the search found, with nothing but
    // white space before it: then the bytes the search took for an end of line are data.
    const std::uint64_t fim_achado = pular_espacos(dados, inicio + atual.size());
    if (!comeca_com(dados, fim_achado, bytes_de_texto("endstream"))) continue;
    if (pular_espacos(dados, inicio + declarado) != fim_achado) continue;
    f->dados = Texto::da_vista(dados.subspan(inicio, declarado));
  }
}

MapaObjetos montar_mapa(std::vector<ObjetoPdf> lista, bool criptografado) {
  MapaObjetos mapa;
  for (auto& obj : lista) {
    auto [it, novo] = mapa.try_emplace(obj.num);
    // Between equals, the later one in the file wins (the last incremental update).
    if (novo || peso(obj) > peso(it->second) ||
        (peso(obj) == peso(it->second) && obj.inicio >= it->second.inicio)) {
      it->second = std::move(obj);
    }
  }
  devolver_fontes_ilegiveis(mapa);
  std::erase_if(mapa, [&](const auto& par) {
    const ObjetoPdf& o = par.second;
    const auto tipo = tipo_do_objeto(o);
    if (tipo == "XRef") return true;
    if (tipo == "ObjStm" && !criptografado) return true;
    if (linearizado(o)) return true;
    return o.estado == EstadoParte::Perdido;
  });
  return mapa;
}

}  // namespace tessel::formatos::pdf
