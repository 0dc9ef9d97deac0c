! A host written in Fortran calls the library directly: every argument by
! reference, text lengths appended by the compiler.
program callconv
  implicit none
  integer :: ierset, vis2db, trcact
  external ierset, vis2db, trcact
  integer :: status, ctx(4), fam, num, r, failures
  failures = 0
  ctx = 0
  fam = 1
  num = 999

  status = -1
  r = ierset(status, ctx, fam, num)
  if (r /= 1) call fail('ierset negative', failures)
  status = 5
  r = ierset(status, ctx, fam, num)
  if (r /= 0) call fail('ierset positive', failures)
  r = vis2db()
  if (r /= 1) call fail('vis2db', failures)
  r = trcact()
  if (iand(r, 1) /= 1) call fail('trcact', failures)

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
