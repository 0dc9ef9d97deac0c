! A host written in Fortran calls the library directly: every argument by
! reference, text lengths appended by the compiler in the order of the text
! arguments, 16- and 64-bit integers, one-byte logicals, and the host message
! record and the model word array shared as the common blocks /gmacer/ and
! /data/.
program callconv
  implicit none
  integer, external :: ierset, vis2db, trcact, gyuerr, tcaelr, tcaelc, tcaety, trcnum2
  integer, external :: crkts1, tctdic, tcbdic, tctdtx, gyblpu
  external :: tcvcox, tcvcow, tcvcor2
  integer :: pres, pmode, pcode, pcount, plist(1), pstate
  character*8 ptext
  integer :: status, ctx(4), fam, num, r, failures, code, msg, level, kind, i
  integer, external :: tcgict
  integer :: elem, wanted, eclass, sev, cnt1, cnt2, area1(2), area2(2), nlines, lens(5)
  character*80 elines(5)
  character*80 line
  character*8 cpname
  ! Host message record, 1024 bytes: routine name, qualifier words, line
  ! count, five line lengths, five lines, and the rest of the record.
  character*8 gname
  integer gwords(40)
  integer glcount
  integer gllen(5)
  character*80 glines(5)
  character*432 gtail
  common /gmacer/ gname, gwords, glcount, gllen, glines, gtail
  ! The model word array, 2**21 64-bit words.
  integer(8) dwords(2097152)
  common /data/ dwords
  integer(2) :: dtype, doffset, dspare
  integer :: mode, occ, constraint, row, dcount, pos, j, itype
  integer(8) :: block
  character*6 dname
  character*8 keyword
  integer(1) :: bytes(32)
  logical(1) :: flag
  real :: matrix(12), transform(6)
  ! The output primitive list read out.
  external :: kortestlist, tcvcod, tcvcob, tcvcof, tcvcoz, tcvcoh, tcvcog, tcvcoi, tcvcoj
  integer :: lkind, litem, lrun, lcount, lword, lf1, lf2, lf3, lcolour, lcode, lkey
  integer :: lw1, lw2, lfont, lw3
  real :: lwidth, lanchor(2), lheight, langle, lm1, lm2, lslant
  real(8) :: lvalues(16)
  character*8 lfontname
  character*16 lchars
  ! The group engine with the buffers as separate arguments.
  integer, external :: tculxg, tcuwxg
  external :: kortestcurrent
  ! The golden dimension made and run, its list read, the run ended.
  external :: kortestgolden, v2sco4
  integer :: gmode, gn, gcodes(2), gstates(2), gstatus, gint, gst1, gst2
  character*8 gtext

  failures = 0
  ctx = 0
  fam = 1
  num = 999

  ! Error-recording entry and the fixed answers.
  status = -1
  r = ierset(status, ctx, fam, num)
  if (r /= 1) call fail('ierset negative', failures)
  if (status /= -1) call fail('ierset changed the status', failures)
  status = 5
  r = ierset(status, ctx, fam, num)
  if (r /= 0) call fail('ierset positive', failures)
  r = vis2db()
  if (r /= 1) call fail('vis2db', failures)
  r = trcact()
  if (iand(r, 1) /= 1) call fail('trcact', failures)

  ! The 80-character line, its length passed hidden after the arguments.
  line = repeat('x', 80)
  code = 0
  r = tcaelr(code, line, status)
  if (r /= 0 .or. status /= 0) call fail('tcaelr code 0 status', failures)
  if (line /= 'BOUCHE TROU') call fail('tcaelr code 0 line', failures)
  if (line(12:80) /= repeat(' ', 69)) call fail('tcaelr padding', failures)
  line = repeat('x', 80)
  code = 999
  r = tcaelr(code, line, status)
  if (r /= 1 .or. status /= 9999) call fail('tcaelr 999 status', failures)
  if (line /= repeat(' ', 80)) call fail('tcaelr 999 blanks', failures)
  code = 249
  r = tcaelr(code, line, status)
  if (line /= 'COTE; CALCUL DE LA DIRECTION DE LA LIGNE DE COTE OU DE LA LIGNE DE RAPPEL') &
      call fail('tcaelr 249', failures)

  code = 440
  r = tcaelc(code, msg, status)
  if (msg /= 5828 .or. status /= 0) call fail('tcaelc 440', failures)
  code = 999999
  r = tcaety(code, kind, status)
  if (kind /= -1 .or. status /= 0) call fail('tcaety 999999', failures)

  ! A text argument before other arguments: its length still comes last.
  cpname = 'CPIA932 '
  num = -1
  r = trcnum2(cpname, 7, num, status)
  if (r /= 0 .or. status /= 0 .or. num /= 12) call fail('trcnum2 CPIA932', failures)
  num = -1
  r = trcnum2(cpname, 8, num, status)
  if (r /= 1 .or. status /= 745 .or. num /= -1) call fail('trcnum2 with blank', failures)

  ! The host message record written by the translator.
  gname = 'KORTEST '
  gwords = 7
  glcount = 0
  gllen = 0
  glines = repeat('?', 80)
  gtail = repeat('#', 432)
  status = 17
  level = 0
  msg = -1
  r = gyuerr(status, msg, level)
  if (msg /= 5792) call fail('gyuerr message number', failures)
  if (level /= 2) call fail('gyuerr level', failures)
  if (glcount /= 5) call fail('gmacer line count', failures)
  do i = 1, 5
    if (gllen(i) /= 80) call fail('gmacer line length', failures)
  end do
  if (glines(1) /= 'ERROR IN TEXT OR DIMENSION SOFTWARE.') call fail('gmacer line 1', failures)
  if (glines(2) /= 'THIS ERROR MAY HAVE BEEN CAUSED BY IMPOSSIBLE GEOMETRICAL CONDITIONS') &
      call fail('gmacer line 2', failures)
  if (glines(3) /= 'OR BY MODEL ACCESS FAILURE.') call fail('gmacer line 3', failures)
  if (glines(4) /= 'PLEASE CONTACT YOUR LOCAL SUPPORT.') call fail('gmacer line 4', failures)
  if (glines(5) /= repeat(' ', 80)) call fail('gmacer line 5', failures)
  if (gname /= 'KORTEST ') call fail('gmacer name touched', failures)
  if (any(gwords /= 7)) call fail('gmacer words touched', failures)
  if (gtail /= repeat('#', 432)) call fail('gmacer tail touched', failures)

  status = 0
  level = 3
  r = gyuerr(status, msg, level)
  if (msg /= 0 .or. level /= 0) call fail('gyuerr status 0', failures)

  ! A do-nothing entry called with arguments it never reads (a text too).
  r = crkts1(status, line)
  if (r /= 11) call fail('crkts1 with arguments', failures)

  ! 16-bit outputs: the type and offset of a current-state parameter.
  mode = 0
  occ = 1
  dtype = -1
  doffset = -1
  dname = 'UACTXT'
  r = tctdic(mode, dname, occ, dtype, doffset, dspare, constraint, row, status)
  if (r /= 0 .or. status /= 0) call fail('tctdic UACTXT', failures)
  if (dtype /= 26 .or. doffset /= 1632 .or. row /= 1) call fail('tctdic 16-bit outputs', failures)

  ! Two text arguments in one call: their lengths follow in order (6, 8).
  keyword = repeat('?', 8)
  dtype = 0
  status = 55
  dname = 'LTYPLM'
  r = tcbdic(dname, itype, dcount, keyword, status)
  if (r /= 0 .or. status /= 55) call fail('tcbdic LTYPLM', failures)
  if (keyword /= "HEADBLOC" .or. itype /= 1 .or. dcount /= 1) call fail("tcbdic outputs", failures)

  ! A TXCTBLOC laid in the shared model word array and read through its
  ! 64-bit position: two records, an element record with LGRAPH bit 4
  ! (12 bytes) at byte 8, then a bare element record (8 bytes) at byte 20.
  bytes = 0
  bytes(3) = 2           ! LNLTAB
  bytes(8 + 3) = 5       ! record 1: LTYELM
  bytes(8 + 4) = 16      !           LGRAPH bit 4
  bytes(20 + 3) = 5      ! record 2: LTYELM
  do j = 1, 4
    dwords(2097152 - 8 + j) = transfer(bytes(8 * j - 7:8 * j), 0_8)
  end do
  block = 2097152 - 7
  mode = 2
  pos = -1
  r = tctdtx(block, mode, 'LNOREX', pos, status)
  if (r /= 0 .or. status /= 0 .or. pos /= 21) call fail('tctdtx record 2 in /data/', failures)
  mode = 0
  r = tctdtx(block, mode, 'LNOREX', pos, status)
  if (r /= 0 .or. pos /= 28) call fail('tctdtx block length in /data/', failures)

  ! One-byte logicals: true comes back as all bits set, tested by its
  ! lowest bit.
  matrix = (/ (real(j), j = 1, 12) /)
  call tcvcox(matrix)
  flag = .false.
  call tcvcow(flag, transform)
  if (iand(int(transfer(flag, 0_1)), 1) /= 1) call fail('tcvcow flag', failures)
  if (transfer(flag, 0_1) /= -1_1) call fail('tcvcow flag all bits', failures)
  if (any(abs(transform - (/ 1.0, 2.0, 4.0, 5.0, 10.0, 11.0 /)) > 0.0001)) call fail("tcvcow transform", failures)
  mode = 2
  flag = .true.
  call tcvcor2(mode, flag)
  mode = 1
  flag = .false.
  call tcvcor2(mode, flag)
  if (iand(int(transfer(flag, 0_1)), 1) /= 1) call fail('tcvcor2 context flag', failures)

  ! The element-class guard: an invalid wish fails before the element is
  ! looked at, an unknown element cannot be classed.
  elem = 99999
  wanted = 0
  eclass = -7
  status = -7
  r = tcgict(elem, wanted, eclass, status)
  if (r /= 1 .or. status /= 0 .or. eclass /= -7) call fail('tcgict wanted 0', failures)
  wanted = 1
  r = tcgict(elem, wanted, eclass, status)
  if (r /= 1 .or. eclass /= -7) call fail('tcgict unknown element', failures)

  ! The element family's translator, called as a subroutine with the
  ! fields of a host message record; each line 80 characters.
  status = 91
  area1 = 7
  area2 = 8
  lens = -1
  elines = repeat('?', 80)
  call tcgera(status, msg, sev, cnt1, area1, cnt2, area2, nlines, lens, elines)
  if (msg /= 5792 .or. sev /= 2) call fail('tcgera message', failures)
  if (cnt1 /= 0 .or. cnt2 /= 0) call fail('tcgera counts', failures)
  if (any(area1 /= 7) .or. any(area2 /= 8)) call fail('tcgera areas touched', failures)
  if (nlines /= 5 .or. any(lens /= 80)) call fail('tcgera line count', failures)
  if (elines(1) /= 'ERROR IN TEXT OR DIMENSION SOFTWARE.') call fail('tcgera line 1', failures)
  if (elines(4) /= 'PLEASE CONTACT YOUR LOCAL SUPPORT.') call fail('tcgera line 4', failures)
  if (elines(5) /= repeat(' ', 80)) call fail('tcgera line 5', failures)

  ! The parameter engine by code: a text buffer passed as the values (its
  ! hidden length is not read), a code outside the dictionary refused
  ! before anything is read, the failure translated into the record.
  pres = 0
  pmode = 1
  pcode = 383
  pcount = 1
  plist(1) = 1
  pstate = -1
  ptext = 'KEEPTHIS'
  glcount = 0
  status = 0
  r = gyblpu(pres, pmode, pcode, pcount, plist, ptext, pstate, status)
  if (r /= 1 .or. status /= 5792) call fail('gyblpu code 383', failures)
  if (ptext /= 'KEEPTHIS' .or. pstate /= -1) call fail('gyblpu wrote on failure', failures)
  if (glcount /= 5) call fail('gyblpu record', failures)

  ! A plain distance dimension's list, read as a Fortran host reads it.
  call kortestlist()
  lkind = 1
  lcount = -1
  call tcvcod(lkind, lcount)
  if (lcount /= 1) call fail('tcvcod texts', failures)
  lkind = 2
  call tcvcod(lkind, lcount)
  if (lcount /= 3) call fail('tcvcod polylines', failures)
  lkind = 3
  call tcvcod(lkind, lcount)
  if (lcount /= 2) call fail('tcvcod contours', failures)
  litem = 1
  lfontname = '????????'
  lchars = repeat('?', 16)
  call tcvcof(litem, lfontname, lcount, lchars)
  if (lfontname /= 'ISO     ' .or. lcount /= 4) call fail('tcvcof font', failures)
  if (lchars(1:4) /= '12.5' .or. lchars(5:5) /= '?') call fail('tcvcof characters', failures)
  call tcvcoz(litem, lanchor, lheight, lw1, lw2, lfont, lw3, langle, lm1, lm2, lslant)
  if (abs(lanchor(1) - 10.0) > 1e-6 .or. abs(lanchor(2) - 5.0) > 1e-6 .or. abs(lheight - 3.5) > 1e-6) &
      call fail('tcvcoz', failures)
  if (lw1 /= 1 .or. lw2 /= 3 .or. lfont /= 0 .or. lw3 /= 0) call fail('tcvcoz words', failures)
  lkind = 1
  call tcvcob(lkind, litem, lwidth, lword, lf1, lf2, lf3, lcolour)
  if (abs(lwidth - 0.5) > 1e-6 .or. lcolour /= 3 .or. lf1 /= 0) call fail('tcvcob text', failures)
  lkind = 2
  call tcvcoj(lkind, litem, lkey)
  if (lkey /= 16781824) call fail('tcvcoj line', failures)
  call tcvcoh(lkind, litem, lcount)
  if (lcount /= 1) call fail('tcvcoh', failures)
  lrun = 1
  call tcvcog(lkind, litem, lrun, lcode, lcount)
  if (lcode /= 1 .or. lcount /= 4) call fail('tcvcog', failures)
  lvalues = -1
  call tcvcoi(lkind, litem, lrun, lcount, lvalues)
  if (abs(lvalues(3) - 50) > 1d-12 .or. abs(lvalues(4) + 10) > 1d-12 .or. abs(lvalues(5) + 1) > 1d-12) &
      call fail('tcvcoi', failures)
  lkind = 5
  call tcvcob(lkind, litem, lwidth, lword, lf1, lf2, lf3, lcolour)
  if (lcolour /= 6) call fail('tcvcob fill', failures)

  ! Groups: a text member (17 UNOMOD) and an integer member (163 UFRACO)
  ! written and read back; the text's hidden length follows the pointers.
  call kortestcurrent()
  gmode = 1
  gn = 2
  gcodes(1) = 17
  gcodes(2) = 163
  gstates(1) = 2
  gstates(2) = 2
  gtext = 'FORTMODE'
  gint = 2
  gstatus = -1
  r = tcuwxg(gmode, gn, gcodes, gstates, gstatus, gtext, gint)
  if (r /= 0 .or. gstatus /= 0) call fail('tcuwxg status', failures)
  if (gstates(1) /= 2 .or. gstates(2) /= 2) call fail('tcuwxg states', failures)
  gtext = '????????'
  gint = -1
  gst1 = -1
  gst2 = -1
  r = tculxg(gmode, gn, gcodes, gstatus, gtext, gint, gst1, gst2)
  if (r /= 0 .or. gstatus /= 0) call fail('tculxg status', failures)
  if (gtext /= 'FORTMODE' .or. gint /= 2) call fail('tculxg values', failures)
  if (gst1 < 1 .or. gst1 > 2 .or. gst2 < 1 .or. gst2 > 2) call fail('tculxg states', failures)

  ! The plain distance dimension made by the element interface and run by
  ! the host entries: its value "20" 3.5 high, the dimension line from -0.5
  ! to 20.5 (prolonged by 0.5), extension line 1 from (0, -9) to (0, 2) (gap
  ! 1, overshoot 2), the arrowhead at end 1 with its tip at (0, 0); widths
  ! 0.35 in the host colour 1.
  call kortestgolden()
  lkind = 1
  call tcvcod(lkind, lcount)
  if (lcount /= 1) call fail('golden texts', failures)
  lkind = 2
  call tcvcod(lkind, lcount)
  if (lcount /= 5) call fail('golden polylines', failures)
  lkind = 3
  call tcvcod(lkind, lcount)
  if (lcount /= 0) call fail('golden contours', failures)
  litem = 1
  lchars = repeat('?', 16)
  call tcvcof(litem, lfontname, lcount, lchars)
  if (lcount /= 2 .or. lchars(1:2) /= '20') call fail('golden characters', failures)
  call tcvcoz(litem, lanchor, lheight, lw1, lw2, lfont, lw3, langle, lm1, lm2, lslant)
  if (abs(lheight - 3.5) > 1e-6 .or. abs(langle) > 1e-6) call fail('golden text geometry', failures)
  lkind = 2
  lrun = 1
  do litem = 1, 4
    call tcvcog(lkind, litem, lrun, lcode, lcount)
    if (lcode /= 1) call fail('golden run code', failures)
    lvalues = -1
    call tcvcoi(lkind, litem, lrun, lcount, lvalues)
    select case (litem)
    case (1)
      if (lcount /= 4 .or. abs(lvalues(1) + 0.5) > 1d-9 .or. abs(lvalues(3) - 20.5) > 1d-9) &
          call fail('golden dimension line', failures)
    case (2)
      if (lcount /= 4 .or. abs(lvalues(2) + 9) > 1d-9 .or. abs(lvalues(4) - 2) > 1d-9) &
          call fail('golden extension line', failures)
    case (4)
      if (lcount /= 6 .or. abs(lvalues(3)) > 1d-9 .or. abs(lvalues(4)) > 1d-9) &
          call fail('golden arrowhead', failures)
    end select
    call tcvcob(lkind, litem, lwidth, lword, lf1, lf2, lf3, lcolour)
    if (abs(lwidth - 0.35) > 1e-6 .or. lcolour /= 1) call fail('golden width and colour', failures)
  end do
  call v2sco4()

  if (failures > 0) then
    print '(a)', 'FAIL'
    stop 1
  end if
  print '(a)', 'calling convention: all checks passed'
contains
  subroutine fail(what, n)
    character(*), intent(in) :: what
    integer, intent(inout) :: n
    print '(a,a)', 'FAIL ', what
    n = n + 1
  end subroutine fail
end program callconv
