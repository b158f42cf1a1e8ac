# The programs of the suite starting each other, in tmux on the built binaries.
foreach(script chain_pairs chain_missing chain_folvar)
  add_test(NAME ${script} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${script}.sh ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(${script} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endforeach()
