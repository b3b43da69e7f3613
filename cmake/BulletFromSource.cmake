# Bullet compiled inside the game's build, from Debian's source package of the version the desktop
# links, with the same flags as the game: above all -ffp-contract=off. Debian's arm64 libraries
# are built with GCC's default contraction and hold thousands of fused multiply-adds (its x86-64
# libraries none, the baseline CPU has no FMA), so a run recorded on one CPU drove differently on
# the other. Built this way the simulation gives the same bits on x86-64, arm64 and Android.
# DRIFT_BULLET_SOURCE_DIR names an unpacked source tree; empty, Debian's source package is fetched
# into the build directory at configure time (scripts/fetch-bullet-source.sh).
set(DRIFT_BULLET_SOURCE_DIR "" CACHE PATH "Unpacked Bullet source tree (empty: Debian's source package)")
set(bullet_dir ${DRIFT_BULLET_SOURCE_DIR})
if(NOT bullet_dir)
  set(bullet_dir ${CMAKE_BINARY_DIR}/_deps/bullet)
  if(NOT EXISTS ${bullet_dir}/src/btBulletDynamicsAll.cpp)
    message(STATUS "Fetching Debian's Bullet source into ${bullet_dir}")
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-bullet-source.sh ${bullet_dir}
                    RESULT_VARIABLE fetched)
    if(NOT fetched EQUAL 0)
      message(FATAL_ERROR "Bullet's source could not be fetched (see above)")
    endif()
  endif()
endif()
if(NOT EXISTS ${bullet_dir}/src/btBulletDynamicsAll.cpp)
  message(FATAL_ERROR "DRIFT_BULLET_SOURCE_DIR=${bullet_dir} holds no Bullet source")
endif()

# Bullet's own one-file-per-library sources: the three libraries the game uses.
add_library(drift_bullet STATIC ${bullet_dir}/src/btLinearMathAll.cpp
                                ${bullet_dir}/src/btBulletCollisionAll.cpp
                                ${bullet_dir}/src/btBulletDynamicsAll.cpp)
target_include_directories(drift_bullet SYSTEM PUBLIC ${bullet_dir}/src)
# Its own warnings are not ours to fix; the contraction flag is already global, repeated here
# because it is the reason this library is built at all.
target_compile_options(drift_bullet PRIVATE -w -ffp-contract=off)
target_link_libraries(drift_bullet PUBLIC Threads::Threads)
set(BULLET_INCLUDE_DIRS ${bullet_dir}/src)
set(BULLET_LIBRARIES drift_bullet)
set(BULLET_DEFINITIONS "")
