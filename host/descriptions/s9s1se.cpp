// Block description S9S1SE (group MAOGRPT): the eight annotation blocks.
//
// One table per block, in data order. The comment at the right of a row is
// the byte offset of the value (from the block's first byte, or "+n" from the
// first byte of the record it belongs to) so that each row can be checked
// against the block formats. Blocks other than HEADBLOC keep their version
// byte at offset 0, outside the root node; the root node starts at byte 1.
#include "host/modacc/language.h"

namespace modacc {
namespace {

// Text-line element kinds stored as group records.
constexpr std::uint64_t kGroupKinds =
    set({3, 22, 41, 42}) | range(8, 19) | range(27, 39);

// REFERTEX fills bytes 24-47 when LTYPLM is above 7 or LEXGRA is 1. GDTBOX and TYPTAB both begin
// at 48, which holds because their LTYPLM values, 11 and 8, also satisfy the REFERTEX condition;
// give either one a value of 7 or less and its offsets would depend on LEXGRA. The two exclude
// each other. With LTYPLM 3 the block is 24 bytes long, or 48 if LEXGRA is 1. With LTYPLM 8 it is
// 56 bytes, and LTYSLM 1 adds twelve 8-byte MATRICE values at 56-151, 152 in total.
constexpr Item kHeadbloc[] = {
    node("HEADBLOC"),
      attr("LNMSTD", T2),                              // 0
      attr("LNUVER", T1),                              // 2
      attr("LVERHE", T1),                              // 3
      attr("LTYPLM", T1),                              // 4
      attr("LTYSLM", T1),                              // 5
      attr("LMORLM", T1),                              // 6
      attr("LFLAGM", T1),                              // 7
      attr("LVMECA", T1),                              // 8
      attr("LEXREP", T1),                              // 9
      attr("LEXTEX", T1),                              // 10
      attr("LEXSYS", T1),                              // 11
      attr("LDEMIC", T1),                              // 12
      attr("LEADER", T1),                              // 13
      attr("LMOSPH", T1),                              // 14
      attr("LMODUA", T1),                              // 15
      attr("LFALCO", T1),                              // 16
      attr("LECCRV", T1),                              // 17
      attr("LVISUA", T1),                              // 18
      attr("LMOCUL", T1),                              // 19
      attr("LORIGI", T1),                              // 20
      attr("LEXGRA", T1),                              // 21
      times("FUNSHAP", 2),
        attr("LMOFUN", T1),                            // 22, 23
      end(),
      node("REFERTEX", either(gt("LTYPLM", 7), eq("LEXGRA", 1))),
        attr("LANREF", R8),                            // 24
        times("XYREF", 2),
          attr("LXYREF", R8),                          // 32, 40
        end(),
      end(),
      node("GDTBOX", when(eq("LTYPLM", 11))),
        attr("LTYBOX", text(8)),                       // 48
      end(),
      node("TYPTAB", when(eq("LTYPLM", 8))),
        attr("LNMCOO", T4),                            // 48
        blanks(4),                                     // 52-55
        times("MATRICE", 12, when(eq("LTYSLM", 1))),
          attr("LAXCOO", R8),                          // 56 + 8k
        end(),
      end(),
    end(),
};

// Content written whole by the library as a packed image: one opaque word.
constexpr Item kOverbloc[] = {
    node("OVERBLOC"),
      attr("LOVIMG", text(8)),                         // 0
    end(),
};

// In a REPRPGEO record V is the size of the part chosen by LTPPOP: 8 bytes for 1, 6, 7 and from 8
// up, 16 for 5, otherwise 0. LTPPOP 5 with LNBINF 3 gives 8 + 16 + 12 = 36, padded to 40. From 8
// up, SELECT and its INFNOT overlay read the same bytes +8-15, so their fills must keep them equal
// in size. In REPRPLOG, kind 4 holds the program part and then the text part, moved on by 40. A is
// 12 + 4 * LNBIAT, or 52 + 4 * LNBIAT for kind 4.
constexpr Item kReprbloc[] = {
    attr("LVERRE", T1),                                // 0
    node("REPRBLOC"),
      attr("LNBPOP", T1),                              // 1
      attr("LNBPOL", T1),                              // 2
      attr("LNPOCO", T1),                              // 3
      fill(4),                                         // 4-7
      counted("REPRPGEO", "LNBPOP"),                   // first at 8
        attr("LTPELP", T2),                            // +0
        attr("LTPPOP", T1),                            // +2
        attr("LTPLIP", T1),                            // +3
        attr("LNBINF", T2),                            // +4
        attr("LNUPAG", T1),                            // +6
        fill(1),                                       // +7
        node("SSPARTI1", when(eq("LTPPOP", 1))),
          attr("LINSP2", R8),                          // +8
        end(),
        times("SSPARTI2", 2, when(eq("LTPPOP", 5))),
          attr("LINSPA", R8),                          // +8, +16
        end(),
        node("SELECT", when(eq("LTPPOP", 6))),
          attr("LINSSP", T2),                          // +8
          attr("LNUMSE", T1),                          // +10
          attr("LNUMO1", T1),                          // +11
          fill(4),                                     // +12-15
        end(),
        node("INFNOT", when(eq("LTPPOP", 7))),
          attr("LTPSGT", T1),                          // +8
          attr("LNUMO2", T1),                          // +9
          fill(2),                                     // +10-11
          attr("LTPRAT", R4),                          // +12
        end(),
        node("SELECT", when(ge("LTPPOP", 8))),
          attr("LINSSP", T2),                          // +8
          attr("LNUMSE", T1),                          // +10
          fill(5),                                     // +11-15
        end(),
        overlay("INFNOT", when(ge("LTPPOP", 8))),
          attr("LTPSGT", T1),                          // +8
          fill(3),                                     // +9-11
          attr("LTPRAT", R4),                          // +12
        end(),
        counted("INFAPPLI", "LNBINF"),
          attr("LINFOS", T4),                          // +8 + V + 4k
        end(),
        align(8),
      end(),
      counted("REPRPLOG", "LNBPOL"),                   // after the geometric records
        kind("LNTYPO", T1, 4),                         // +0
        attr("LNUPAL", T1),                            // +1
        node("VALNUM", when(eq("LNTYPO", 1))),
          attr("LINDSP", T2),                          // +2
          attr("LTYPEP", T2),                          // +4
          attr("LNUMPO", T1),                          // +6
          attr("LNUMOP", T1),                          // +7
          kind("LCARAP", T1, 2),                       // +8
          fill(1),                                     // +9
          node("ASSOC", when(eq("LCARAP", 1))),
            attr("LNBIAP", T2),                        // +10
            counted("PARASSO", "LNBIAP"),
              attr("LINFOA", T4),                      // +12 + 4k
            end(),
          end(),
          node("NONASSOC", when(eq("LCARAP", 2))),
            fill(4),                                   // +10-13
            attr("LNBREA", T2),                        // +14
            counted("PARNOAS", "LNBREA"),
              attr("LPTCOO", R8),                      // +16 + 8k
            end(),
          end(),
        end(),
        node("PROGNUM", when(in("LNTYPO", set({2, 4})))),
          attr("LRELPN", T1),                          // +2
          attr("LNUTPN", T1),                          // +3
          fill(4),                                     // +4-7
          attr("LNMPPN", text(16)),                    // +8
          attr("LFICPN", text(8)),                     // +24
          attr("LMEMPN", text(8)),                     // +32
        end(),
        fill(2, 0, when(eq("LNTYPO", 4))),             // +40-41
        node("CLASSTEX", when(in("LNTYPO", set({3, 4})))),
          attr("LNUTXT", T2),                          // +2 (kind 4: +42)
          attr("LTYELP", T2),                          // +4 (+44)
          attr("LINDTE", T2),                          // +6 (+46)
          attr("LNBIAT", T2),                          // +8 (+48)
          attr("LVALPO", T1),                          // +10 (+50)
          kind("LTYSTX", T1, 7),                       // +11 (+51)
          counted("INFOAPP", "LNBIAT"),
            attr("LINFOT", T4),                        // +12 + 4k (+52 + 4k)
          end(),
          node("PROGALPH", when(eq("LTYSTX", 1))),
            attr("LREPRG", T1),                        // A
            fill(1),                                   // A + 1
            attr("LFICPA", text(8)),                   // A + 2
            attr("LMEMPA", text(8)),                   // A + 10
            attr("LNMPPA", text(16)),                  // A + 18
          end(),
          node("ATTNUM", when(eq("LTYSTX", 2))),
            attr("LNMAAN", T2),                        // A
          end(),
          node("ATTALPH", when(eq("LTYSTX", 3))),
            attr("LNMAAA", T2),                        // A
          end(),
          node("ATTDIS", when(eq("LTYSTX", 5))),
            attr("LNMAAD", T2),                        // A
          end(),
        end(),
        align(8),
      end(),
    end(),
};

// The dimension-line, leader, projection and symbol parts follow each other
// without gaps; the one record that aligns is the dimension line's own
// attribute word.
constexpr Item kGrphbloc[] = {
    attr("LVERGR", T1),                                // 0
    node("GRPHBLOC"),
      node("GRPHDIML"),
        node("HEADDIML"),
          attr("LYMREF", T1),                          // 1
          attr("LTPLDC", T1),                          // 2
          attr("LGRLDC", T1),                          // 3
          attr("LYALEA", T1),                          // 4
          attr("LNBPAR", T1),                          // 5
          attr("LDCNO1", T1),                          // 6
          attr("LDCNO2", T1),                          // 7
        end(),
        times("PREEXT", 2),
          attr("LXYLC1", R8),                          // 8, 16
        end(),
        times("DEUEXT", 2),
          attr("LXYLC2", R8),                          // 24, 32
        end(),
        times("CENTRE1", 2, when(in("LTPLDC", set({2, 4})))),
          attr("LXYLCC", R8),                          // 40, 48
        end(),
        node("ALIGNEM", when(ne("LGRLDC", 0))),        // 40 or 56, 8 bytes
          node("EPAILDC", when(bit("LGRLDC", 0))),
            attr("LEPLDC", R4),
          end(),
          node("COLOLDC", when(bit("LGRLDC", 1))),
            attr("LCOLDC", T2),
          end(),
          node("TEXTLDC", when(bit("LGRLDC", 2))),
            attr("LTELDC", T2),
          end(),
          align(8),
        end(),
      end(),
      node("GRPHLEAD", when(eq("LYALEA", 2))),
        node("HEADLEAD"),
          attr("LTPLEA", T1),                          // +0
          attr("LGRLEA", T1),                          // +1
          attr("LNBLEA", T1),                          // +2
          fill(5),                                     // +3-7
          times("PREEXT2", 2),
            attr("LXYLE1", R4),                        // +8, +12
          end(),
          times("DEUEXT2", 2),
            attr("LXYLE2", R4),                        // +16, +20
          end(),
        end(),
        times("CENTRE2", 2, when(eq("LTPLEA", 2))),
          attr("LXYLEC", R4),                          // +24, +28
        end(),
        node("EPAILEA", when(bit("LGRLEA", 0))),
          attr("LEPLEA", R4),
        end(),
        node("COLOLEA", when(bit("LGRLEA", 1))),
          attr("LCOLEA", T2),
        end(),
        node("TEXTLEA", when(bit("LGRLEA", 2))),
          attr("LTELEA", T2),
        end(),
      end(),
      node("GRPHPROJ"),
        node("HEADPROJ"),
          attr("LZANGL", R8),                          // +0
          attr("LNBLAT", T2),                          // +8
          attr("LNBINT", T2),                          // +10
          fill(4),                                     // +12-15
        end(),
        counted("LIGATT", "LNBLAT"),                   // first at +16
          node("HEADGATT"),
            attr("LONDEP", R4),                        // +0
            attr("LONLAT", R4),                        // +4
            attr("LNSLAT", T1),                        // +8
            attr("LTYLAT", T1),                        // +9
            attr("LGALAT", T1),                        // +10
            attr("LGRSEG", T1),                        // +11
            attr("LDRSEL", T1),                        // +12
            attr("LNOBOX", T1),                        // +13
            attr("LDRNUM", T1),                        // +14
            fill(1),                                   // +15
          end(),
          node("EPAISEG", when(anyBits("LGRSEG", 7))),
            attr("LEPSEG", R4),                        // +16
            attr("LCOSEG", T2),                        // +20
            attr("LTESEG", T2),                        // +22
          end(),
          counted("TYPSEG", "LNSLAT"),
            node("HEADSEG"),
              kind("LTPLAT", T1, 2),                   // +0
              attr("LCASEG", T1),                      // +1
              attr("LPTGAP", T1),                      // +2
              blanks(5),                               // +3-7
            end(),
            times("LGPRDE", 2),
              attr("LXYLAT", R8),                      // +8, +16
            end(),
            times("CERCLE", 2, when(eq("LTPLAT", 2))),
              attr("LXYLAC", R8),                      // +24, +32
            end(),
          end(),
        end(),
        counted("LIGINT", "LNBINT"),                   // 20 bytes each
          node("HEADGINT"),
            attr("LATINT", T2),                        // +0
            attr("LSGINT", T2),                        // +2
          end(),
          times("NBPTIN", 2),
            times("PTINT", 2),
              attr("LPTINT", R4),                      // +4, +8, +12, +16
            end(),
          end(),
        end(),
      end(),
      node("GRPHSYMB"),
        node("HEADSYMB"),
          attr("LNBRSY", T2),                          // +0
          attr("LYMBIN", T1),                          // +2
          fill(1),                                     // +3
        end(),
        counted("ORSYM", "LNBRSY"),
          node("HEADRSYM"),
            attr("LORSYM", R4),                        // +0
            attr("LFASYM", T1),                        // +4
            attr("LPOPOS", T1),                        // +5
            attr("LGRSYM", T1),                        // +6
            attr("LGESYM", T1),                        // +7
          end(),
          node("LGRASYM", when(bit("LGESYM", 0))),
            attr("LLOSYM", R4),
          end(),
          node("LANGSYM", when(bit("LGESYM", 1))),
            attr("LANSYM", R4),
          end(),
          node("ECHESYM", when(bit("LGESYM", 2))),
            attr("LECSYM", R4),
          end(),
          node("TYPSYMB", when(bit("LGESYM", 3))),
            attr("LTYSYM", T2),
            fill(2),
          end(),
          node("EPAISYM", when(bit("LGRSYM", 0))),
            attr("LEPSYM", R4),
          end(),
          node("COLOSYM", when(bit("LGRSYM", 1))),
            attr("LCOSYM", T2),
            fill(2),
          end(),
          node("TEXTSYM", when(bit("LGRSYM", 2))),
            attr("LTESYM", T2),
            fill(2),
          end(),
        end(),
      end(),
    end(),
};

// A value record takes 32 bytes, or 40 when LZKAKE is 1. Both are multiples of 8, so the R8 values
// stay on 8-byte offsets without an align row; an added field has to preserve that. The tolerance
// records have no fixed start, since it depends on LZKAKE in each value record before them. With
// LNBVAL 2 and LZKAKE 1 in the first record only, they begin at 8 + 40 + 32 = 80 and follow every
// 16 bytes. TOLRNUM and TOLRALP are two views of the same eight bytes, and no condition on LTPTOL
// chooses between them here.
constexpr Item kValubloc[] = {
    attr("LVERVA", T1),                                // 0
    node("VALUBLOC"),
      attr("LMOCAL", T1),                              // 1
      attr("LNBVAL", T2),                              // 2
      attr("LNBTOL", T2),                              // 4
      fill(2),                                         // 6-7
      counted("VALUNUMR", "LNBVAL"),                   // first at 8
        attr("LVALUE", R8),                            // +0
        attr("LVAPRE", R8),                            // +8
        attr("LECFOR", R4),                            // +16
        attr("LNMFOR", T2),                            // +20
        attr("LFOGRA", T2),                            // +22
        attr("LTPVAL", T1),                            // +24
        attr("LPRCFA", T1),                            // +25
        attr("LNUFAC", T1),                            // +26
        attr("LZKAKE", T1),                            // +27
        attr("LNVREL", T4),                            // +28
        node("VALUSLSP", when(eq("LZKAKE", 1))),
          attr("LZSLAV", R4),                          // +32
          attr("LZSPAV", R4),                          // +36
        end(),
      end(),
      counted("TOLRVALU", "LNBTOL"),                   // after the value records
        attr("LNMDTL", T2),                            // +0
        attr("LNMVAL", T2),                            // +2
        attr("LTPTOL", T1),                            // +4
        fill(3),                                       // +5-7
        node("TOLRNUM"),
          attr("LTOLER", R8),                          // +8
        end(),
        overlay("TOLRALP"),
          attr("LTOLAL", text(8)),                     // +8
        end(),
      end(),
    end(),
};

// Each text record has 28 fixed bytes, LIBNCA bytes of text, padding to a multiple of 4 and, when
// LSENEC is above 10, two R4 values. With LIBNCA 5 the text ends at +33 and is padded to +36; with
// LSENEC 11 the values lie at +36 and +40, and the next record begins 44 bytes after this one. The
// padding must stay before TEXTSLSP, or those values would move to unaligned offsets. Record
// lengths vary, so a record, or the first 28-byte TXTMEM entry, is located by stepping over every
// text record before it.
constexpr Item kTextbloc[] = {
    attr("LVERTE", T1),                                // 0
    node("TEXTBLOC"),
      attr("LMIRHT", T1),                              // 1
      attr("LNBTXT", T2),                              // 2
      attr("LNBFIC", T2),                              // 4
      attr("LMIRVT", T1),                              // 6
      attr("LINSEC", T1),                              // 7
      attr("LINPRP", R4),                              // 8
      attr("LININT", R4),                              // 12
      counted("TEXTCHNE", "LNBTXT"),                   // first at 16
        attr("LECCAR", R4),                            // +0
        attr("LECLAR", R4),                            // +4
        attr("LNCTXT", T2),                            // +8
        attr("LDSCAR", T2),                            // +10
        attr("LORTXT", T1),                            // +12
        attr("LTPTXT", T1),                            // +13
        attr("LTPFMT", T1),                            // +14
        attr("LSENEC", T1),                            // +15
        attr("LNOFIC", T2),                            // +16
        attr("LNTREL", T2),                            // +18
        attr("LNBCCC", T2),                            // +20
        attr("LNUMC1", T2),                            // +22
        attr("LNUMC2", T2),                            // +24
        attr("LIBNCA", T2),                            // +26, length of LIBTXT
        attr("LIBTXT", TVAR),                          // +28
        align(4),
        node("TEXTSLSP", when(gt("LSENEC", 10))),
          attr("LZSLAT", R4),                          // after the padded text
          attr("LZSPAT", R4),
        end(),
      end(),
      counted("TXTMEM", "LNBFIC"),                     // after the text records
        attr("LFIMEM", text(8)),                       // +0
        attr("LNAMEM", text(8)),                       // +8
        attr("LLARMM", T4),                            // +16
        attr("LDEBMM", T2),                            // +20
        attr("LFINMM", T2),                            // +22
        attr("LCADMM", T2),                            // +24
        attr("LCAFMM", T2),                            // +26
      end(),
    end(),
};

// P is where the REFERGRP or GRAPELEM part ends, F is P plus 8 if LNOREX is not 0, and E is where
// the frame part ends. Both parts test the same kGroupKinds, so a row has exactly one of them;
// changing that set changes how the bytes from +5 are read. A group row with LNBGRP 2 ends at 10
// and is padded, so P is 12. With LNOREX 0, F is 12 too. If LGRAPH bit 7 is set and LGRCAD has
// only bit 1, the frame ends at 18 and is padded, so E is 20.
constexpr Item kTxctbloc[] = {
    attr("LVERTX", T1),                                // 0
    node("TXCTBLOC"),
      attr("LIBPOS", T1),                              // 1
      attr("LNLTAB", T2),                              // 2
      attr("LULCLR", T1),                              // 4
      attr("LZITAG", T1),                              // 5
      attr("LTEXAS", T2),                              // 6
      counted("TXCTTABL", "LNLTAB"),                   // first at 8
        attr("LNOREX", T2),                            // +0
        attr("LTYELM", T1),                            // +2
        attr("LGRAPH", T1),                            // +3
        attr("LACELX", T1),                            // +4
        node("REFERGRP", when(in("LTYELM", kGroupKinds))),
          attr("LNBGRP", T1),                          // +5
          counted("TXCTGROU", "LNBGRP"),
            attr("LREELM", T2),                        // +6 + 2k
          end(),
          align(4),
        end(),
        node("GRAPELEM", when(notIn("LTYELM", kGroupKinds))),
          attr("LGRELM", T1),                          // +5
          attr("LREELM", T2),                          // +6
          node("EPAIELM", when(bit("LGRELM", 0))),
            attr("LEPELM", R4),                        // +8
          end(),
          node("COLOELM", when(bit("LGRELM", 1))),
            attr("LCOELM", T2),
            fill(2),
          end(),
          node("TEXTELM", when(bit("LGRELM", 2))),
            attr("LTEELM", T2),
            fill(2),
          end(),
        end(),
        node("DECALA", when(ne("LNOREX", 0))),
          attr("LVADEX", R4),                          // P
          attr("LVADEY", R4),                          // P + 4
        end(),
        node("ENCADRE", when(bit("LGRAPH", 7))),
          attr("LNOCAD", T2),                          // F
          attr("LGRCAD", T1),                          // F + 2
          attr("LCAELX", T1),                          // F + 3
          node("EPAICAD", when(bit("LGRCAD", 0))),
            attr("LEPCAD", R4),                        // F + 4
          end(),
          node("COLOCAD", when(bit("LGRCAD", 1))),
            attr("LCOCAD", T2),
          end(),
          node("TEXTCAD", when(bit("LGRCAD", 2))),
            attr("LTECAD", T2),
          end(),
          node("COLICAD", when(bit("LGRCAD", 3))),
            attr("LINCAD", T2),
          end(),
          align(4),
        end(),
        node("EPAIMEV", when(bit("LGRAPH", 4))),
          attr("LEPMIV", R4),                          // E
        end(),
        node("COLOMEV", when(bit("LGRAPH", 5))),
          attr("LCOMIV", T2),
          fill(2),
        end(),
        node("TEXTMEV", when(bit("LGRAPH", 6))),
          attr("LTEMIV", T2),
          fill(2),
        end(),
      end(),
    end(),
};

// C is the offset after the optional part: 16 for LTYSYS 2 or 4, 32 for 3 and 8 for the rest.
// LNCSYS counts CTCHAI records when LTYSYS is below 5 and CTCOORD records from 5 up; the two
// conditions must stay complementary, or the same count would be applied twice or not at all. With
// LTYSYS 3 and LNCSYS 2, the RECHAI bytes are at 32 and 33, the 6-byte records at 34 and 40, and
// the end at 46. With LTYSYS 5 and LNCSYS 2, the 4-byte records are at 8 and 12, and the end at
// 16.
constexpr Item kModlbloc[] = {
    attr("LVERMO", T1),                                // 0
    node("MODLBLOC"),
      attr("LCRSYS", T1),                              // 1
      attr("LNCSYS", T2),                              // 2
      attr("LTYSYS", T1),                              // 4
      attr("LRCSYS", T1),                              // 5
      attr("LTYDIR", T1),                              // 6
      fill(1),                                         // 7
      node("EMPIL", when(in("LTYSYS", set({2, 4})))),
        attr("LDILCK", R8),                            // 8
      end(),
      node("CHAIN", when(eq("LTYSYS", 3))),            // 8, 24 bytes
        attr("LLOINT", R4),                            // +0
        attr("LANINT", R4),                            // +4
        attr("LECINT", R4),                            // +8
        attr("LEPINT", R4),                            // +12
        attr("LCOINT", T2),                            // +16
        attr("LTEINT", T2),                            // +18
        attr("LTPINT", T2),                            // +20
        attr("LPRESY", T1),                            // +22
        attr("LFLINT", T1),                            // +23
      end(),
      times("RECHAI", 2, when(lt("LTYSYS", 5))),
        attr("LSYNO3", T1),                            // C, C + 1
      end(),
      counted("CTCHAI", "LNCSYS", when(lt("LTYSYS", 5))),
        attr("LSYNO1", T2),                            // C + 2 + 6k
        attr("LSYNO2", T2),                            // +2
        attr("LEXSYM", T1),                            // +4
        attr("LPRIOR", T1),                            // +5
      end(),
      counted("CTCOORD", "LNCSYS", when(ge("LTYSYS", 5))),
        attr("LCCOCH", T2),                            // C + 4k
        attr("LCONO1", T2),                            // +2
      end(),
    end(),
};

// Each row ties a block keyword to its description name and item table. There are nine keywords
// for eight tables because VALUBLOC and TOLRBLOC share kValubloc: a change to that table alters
// both, and under keyword TOLRBLOC the root node is still named VALUBLOC, so the keyword cannot be
// taken for the root name in that case. In the other rows the two names agree. The item tables
// have internal linkage, so a new one can be reached from other files only once it has a row here.
constexpr KeywordDescription kBlocks[] = {
    {"HEADBLOC", "S9S1SE", kHeadbloc},
    {"OVERBLOC", "S9S1SE", kOverbloc},
    {"REPRBLOC", "S9S1SE", kReprbloc},
    {"GRPHBLOC", "S9S1SE", kGrphbloc},
    {"VALUBLOC", "S9S1SE", kValubloc},
    {"TOLRBLOC", "S9S1SE", kValubloc},
    {"TEXTBLOC", "S9S1SE", kTextbloc},
    {"TXCTBLOC", "S9S1SE", kTxctbloc},
    {"MODLBLOC", "S9S1SE", kModlbloc},
};

}  // namespace

// Returns a view of kBlocks, not a copy. The array has static storage, so the span and the item
// tables it leads to stay valid for the whole run, and callers have nothing to free. Its length
// comes from the array bound, so adding a row needs no change here. The tables are
// constant-initialized, which makes the call usable even from another file's static initializers.
std::span<const KeywordDescription> blockDescriptions() { return kBlocks; }

}  // namespace modacc
